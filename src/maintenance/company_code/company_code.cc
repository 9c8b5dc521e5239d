/*
 * Serves two commands with one program: the queue's current command selects the change of a code,
 * and any other command creates a company.
 */
#include "maintenance/company_code/company_code.h"

#include "maintenance/company_code/change_code.h"
#include "maintenance/company_code/create_company.h"

namespace quillon::company_code {

Successor Run(Frame& frame) {
  frame.console().SetFunctionKeys(KeyMode::kEndOrFlush);
  frame.BeginMainWork();
  if (frame.queue().current().command == kChangeCompanyCodeCommand) {
    ChangeCompanyCode(frame);
  } else {
    CreateCompany(frame);
  }
  return ExitToRunner();
}

}  // namespace quillon::company_code
