/*
 * Reads a job-cost company's jobs together with their details and work codes. The status bounds
 * two groups of the code index, one for jobs and one for work codes, and both lead into the same
 * master file. An open job starts a chain of detail records in a second file, and each detail is
 * matched with its work code by text. One JobFiles serves all jobs of a run, so that it can notice
 * a detail reached twice.
 */
#include "editions/job_cost.h"

#include <map>
#include <set>

#include "editions/index.h"
#include "editions/status.h"
#include "encoding/fields.h"
#include "encoding/number_text.h"
#include "encoding/record_file.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon::editions {
namespace {

enum Group { kJobGroup = 2, kWorkCodeGroup = 3 };

constexpr int kCodeLength = 5;

constexpr int kMasterRecordLength = 51;
constexpr int kJobDescriptionLength = 23;
constexpr int kFirstDetailOffset = 48;
constexpr int kJobStatusOffset = 50;
constexpr int kUnitLength = 2;
constexpr int kWorkDescriptionLength = 25;
constexpr int kCostTypeOffset = 42;

constexpr int kDetailRecordLength = 35;
constexpr int kNextDetailOffset = 29;
constexpr int kActualQuantityOffset = 31;

WorkCode ReadWorkCode(FieldReader fields) {
  WorkCode work;
  work.code = fields.Bytes(kCodeLength);
  work.unit = fields.Bytes(kUnitLength);
  work.unit_cost = fields.Amount().value();
  work.description = fields.Bytes(kWorkDescriptionLength);
  // The type is a single character of text, not a binary number like the other values here.
  work.cost_type = WholePart(ValueOfText(fields.At(kCostTypeOffset).Bytes(1)));
  return work;
}

JobDetail ReadJobDetail(FieldReader fields) {
  JobDetail detail;
  detail.work_code = fields.Bytes(kCodeLength);
  detail.estimated_quantity = fields.Single();
  detail.estimated_cost = fields.Amount();
  detail.actual_cost = fields.Amount();
  detail.percent_complete = fields.Integer();
  // The jump passes over the link to the next detail at offset 29, which ReadChain reads for
  // itself.
  detail.actual_quantity = fields.At(kActualQuantityOffset).Single();
  return detail;
}

class JobFiles {
 public:
  JobFiles(Drives& drives, const CompanyId& id, Positions work_codes)
      : master_(drives, id.File("M"), kMasterRecordLength),
        details_(drives, id.File("E"), kDetailRecordLength) {
    for (const CodeEntry& entry : ReadCodeEntries(drives, id, work_codes)) {
      // If a code occurs twice, emplace keeps the first entry.
      work_records_.emplace(entry.code, entry.record);
    }
  }

  Job ReadJob(int record) {
    FieldReader fields = master_.Read(record);
    Job job;
    job.code = fields.Bytes(kCodeLength);
    job.cash_received = fields.Amount();
    job.retainage = fields.Amount();
    job.description = fields.Bytes(kJobDescriptionLength);
    job.closed = fields.At(kJobStatusOffset).Bytes(1) == "C";
    // A closed job keeps an empty list and its link is not followed. The link lies before the
    // status at offset 50, so the reader moves back for it.
    if (!job.closed) job.details = ReadChain(fields.At(kFirstDetailOffset).Integer());
    return job;
  }

 private:
  std::vector<JobDetail> ReadChain(int record) {
    std::vector<JobDetail> chain;
    while (record != 0) {
      // The set spans all jobs, so this catches a chain that returns to itself as well as two jobs
      // sharing a detail. With links 4, 9, 4 the second 4 throws, where the loop would otherwise
      // never end.
      if (!details_met_.insert(record).second) {
        throw DamagedFile(details_.name(), "record " + std::to_string(record) + " is linked twice");
      }
      FieldReader fields = details_.Read(record);
      JobDetail& detail = chain.emplace_back(ReadJobDetail(fields));
      detail.work = FindWorkCode(detail.work_code);
      // A link of 0 ends the chain, and a job whose first link is 0 has no details.
      record = fields.At(kNextDetailOffset).Integer();
    }
    return chain;
  }

  std::optional<WorkCode> FindWorkCode(std::string_view code) const {
    // The keys were trimmed when the index was read, so a code with its blanks would not be found.
    // A code missing from the index leaves the detail without a work code and is no error.
    const auto found = work_records_.find(TrimTrailingBlanks(code));
    if (found == work_records_.end()) return std::nullopt;
    return ReadWorkCode(master_.Read(found->second));
  }

  RecordFile master_;
  RecordFile details_;
  std::map<std::string, int> work_records_;
  // Record numbers of the details read so far; it is never cleared.
  std::set<int> details_met_;
};

}  // namespace

std::vector<Job> ReadJobs(Drives& drives, const CompanyId& id) {
  const EditionStatus status(drives, id);
  const std::vector<CodeEntry> entries = ReadCodeEntries(drives, id, status.Group(kJobGroup));
  // Without jobs neither the master nor the detail file is opened.
  if (entries.empty()) return {};
  JobFiles files(drives, id, status.Group(kWorkCodeGroup));
  std::vector<Job> jobs;
  for (const CodeEntry& entry : entries) jobs.push_back(files.ReadJob(entry.record));
  return jobs;
}

}  // namespace quillon::editions
