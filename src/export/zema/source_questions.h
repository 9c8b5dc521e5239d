#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "export/zema/desk.h"
#include "export/zema/modules.h"

namespace quillon::zema {

// The questions about what to build: the drive, the company, and each module with its password.
class SourceQuestions {
 public:
  explicit SourceQuestions(const Desk& desk) : desk_(desk), drive_(desk.program_drive) {}

  // Asks from the first question or, the next time, from the last. Gives the modules that were
  // chosen, or nothing if the operator quits. A question left with the process command passes
  // over the rest but for the passwords still missing.
  std::optional<std::deque<Supply>> Ask();

  // Whether the last answers were left with the process command, so that the first module is
  // built without questions of its own.
  bool goes_straight_to_processing() const { return straight_; }

 private:
  struct Offer {
    Supply supply;
    bool wanted = true;
  };

  Move AskQuestion();
  Move AskDrive();
  Move AskCompanyCode();
  Move AskModule(Offer& offer);
  Move AskPassword(const Supply& supply);
  bool CheckCompanyPassword(const CompanyId& company, const std::string& typed);

  std::optional<CompanyId> FindEditionFiles(editions::Edition edition) const;
  void OfferModules();

  const Desk& desk_;
  int question_ = 0;
  char drive_;
  std::string code_{kPlaceholder};
  std::vector<Offer> offers_;
  std::set<std::string> opened_editions_;  // whose password has been accepted, by prefix
  bool straight_ = false;
};

}  // namespace quillon::zema
