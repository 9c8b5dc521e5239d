#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/frame.h"
#include "frame/line.h"
#include "frame/operator_keys.h"
#include "frame/report_output.h"

namespace quillon {

// A report from its set-up to its close: lines, pages and the operator's keys.
//
//   Report report(frame);
//   report.set_closing_text(frame.session().id_line());
//   report.Print([&] { PrintBody(report); });
//   report.EndReportRun();
class Report {
 public:
  // Sets the report up from the session's settings.
  explicit Report(Frame& frame);

  // Runs `body` until it is done (true) or the operator quits or flushes (false). Only inside it
  // are the operator's keys looked at, before each line.
  bool Print(const std::function<void()>& body) { return keys_.RunUnlessEnded(body); }

  // The same for a body that finishes what it is at, and asks was_ended() where it can stop.
  void PrintToOwnEnd(const std::function<void()>& body) { keys_.RunNotingRequests(body); }

  OperatorKeys& keys() { return keys_; }
  bool was_ended() const { return keys_.request() != OperatorRequest::kNone; }
  bool was_flushed() const { return keys_.request() == OperatorRequest::kFlush; }

  void OutputReportLine(std::string_view text);
  void OutputReportLine(const Line& line) { OutputReportLine(line.text()); }
  void OutputCentred(std::string_view text) { OutputReportLine(Line().CentreTextInLine(text)); }
  void AdvanceLine(int count = 1);

  Destination destination() const { return output_.settings().destination; }
  int left_margin() const { return output_.settings().left_margin; }
  void set_left_margin(int margin) { output_.set_left_margin(margin); }
  int page_length() const { return page_length_; }
  int body_length() const { return page_length_ - output_.settings().bottom_margin; }

  // 1 at the top of a page. A report starts one beyond the page length, so that its first line
  // calls for a heading and no empty sheet is ejected.
  int line_count() const { return line_count_; }
  void set_line_count(int count) { line_count_ = count; }

  // Whether the line count plus `lines` passes the body of the page.
  bool LacksRoomFor(int lines) const { return line_count_ + lines > body_length(); }

  // The pages headed so far.
  int page_number() const { return page_number_; }
  void set_page_number(int number) { page_number_ = number; }

  // Ends the page, prints the company's name centred, and counts the new page.
  void StartPageHeading(std::string_view company_name);
  void EndPage();

  // Printed near the foot of the last page, unless the operator has ended the report.
  void set_closing_text(std::string_view text) { closing_text_ = text; }
  void EndReport();
  void CloseReport();

  // EndReport if a page has been headed, then CloseReport.
  void EndReportRun();

 private:
  void WrapLineCount();

  OperatorKeys keys_;
  ReportOutput output_;
  int page_length_;
  int line_count_;
  int page_number_ = 0;
  std::string closing_text_;
};

}  // namespace quillon
