// The job-cost edition's master file (.M) and job details (.E). Texts are as stored, with their
// trailing blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "company/company_id.h"
#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon::editions {

struct WorkCode {
  std::string code;
  std::string description;
  std::string unit;
  std::int64_t unit_cost = 0;  // thousandths
  int cost_type = 0;

  bool operator==(const WorkCode&) const = default;
};

struct JobDetail {
  std::string work_code;
  std::optional<WorkCode> work;  // nothing if the company has no such code
  float estimated_quantity = 0;
  Cents estimated_cost;
  float actual_quantity = 0;
  Cents actual_cost;
  int percent_complete = 0;

  bool operator==(const JobDetail&) const = default;
};

struct Job {
  std::string code;
  std::string description;
  Cents cash_received;
  Cents retainage;
  bool closed = false;
  std::vector<JobDetail> details;  // those of a closed job are not read

  bool operator==(const Job&) const = default;
};

// In the order of the index.
std::vector<Job> ReadJobs(Drives& drives, const CompanyId& id);

}  // namespace quillon::editions
