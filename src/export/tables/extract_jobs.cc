// The job-cost edition's jobs: a row for each detail of an open job.
#include "editions/job_cost.h"
#include "export/tables/extractors.h"

namespace quillon::tables {
namespace {

struct JobRow {
  editions::Job job;  // without its details
  editions::JobDetail detail;
};

// Tabulate also runs this on a default JobRow to collect the column labels, so the list has to
// come out the same whatever the row holds.
Cells JobCells(const JobRow& row) {
  const auto& [job, detail] = row;
  // A detail without a work code record still fills its columns: it gives the code it names
  // itself, one blank as the description, and the defaults of WorkCode for unit, unit cost and
  // cost type.
  const editions::WorkCode work =
      detail.work.value_or(editions::WorkCode{.code = detail.work_code, .description = " "});
  return {
      {"Job Code", Text(job.code)},
      {"Job Description", Text(job.description)},
      {"Cash Received", FormatCents(job.cash_received)},
      {"Retainage", FormatCents(job.retainage)},
      {"Work Code", Text(work.code)},
      {"Work Description", Text(work.description)},
      {"Unit Of Measure", Text(work.unit)},
      {"Cost Per Unit", FormatThousandths(work.unit_cost)},
      {"Cost Type", Whole(work.cost_type)},
      {"Estimated Quantity", Real(detail.estimated_quantity)},
      {"Estimated Cost", FormatCents(detail.estimated_cost)},
      {"Actual Quantity", Real(detail.actual_quantity)},
      {"Actual Cost", FormatCents(detail.actual_cost)},
      {"Percent Complete", Whole(detail.percent_complete)},
  };
}

}  // namespace

Table ExportJobs(Drives& drives, const CompanyId& id) {
  std::vector<JobRow> rows;
  RowGroups jobs;
  int open_jobs = 0;
  for (editions::Job& job : editions::ReadJobs(drives, id)) {
    ++jobs.count;
    if (job.closed) continue;
    ++open_jobs;
    // The details are taken out of the job before it is copied into its rows. Otherwise a job with
    // 50 details would carry 50 copies of that list.
    for (editions::JobDetail& detail : std::exchange(job.details, {})) {
      rows.push_back({job, std::move(detail)});
      // One entry for each row, giving the number of the open job it belongs to. An open job
      // without details gives no row but still uses up a number: details of 2, 0 and 1 give 1, 1,
      // 3.
      jobs.done_by_row.push_back(open_jobs);
    }
  }
  Table table = Tabulate(std::move(rows), JobCells);
  table.groups = std::move(jobs);
  return table;
}

}  // namespace quillon::tables
