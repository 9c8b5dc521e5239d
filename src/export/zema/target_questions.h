#pragma once

#include <functional>
#include <span>
#include <string>

#include "export/zema/catalogue.h"
#include "export/zema/desk.h"
#include "export/zema/modules.h"

namespace quillon::zema {

// The questions about where one module goes, and under which names. From the answer to the first
// until its own end it keeps other users out of that disk's catalogue.
class TargetQuestions {
 public:
  TargetQuestions(const Desk& desk, const ModuleInfo& info, char& drive)
      : desk_(desk), defaults_(info.default_names()), drive_(drive) {}

  // kBack when the operator goes back from the first question.
  Move Ask();

  // Without questions: the drive as it stands and the module's own names. Asks after all if the
  // catalogue on that drive cannot be opened.
  Move TakeDefaults();

  const ObjectNames& names() const { return names_; }

 private:
  // What is said about an answer: why it cannot be taken, or what it would replace.
  struct Objection {
    const Message* refusal = nullptr;
    std::span<const Message> warnings;
  };
  using Check = std::function<Objection(const std::string&)>;

  Move AskField(int field);
  Move AskDrive();
  bool OpenObjectCatalogue();

  // `name` changes only to an answer that has passed the check.
  Move AskName(int field, std::string& name, const Check& check);
  Move AskObjectName(int field, std::string& name, const std::vector<std::string>& taken);
  Objection CheckAbbreviation(const std::string& abbreviation) const;

  const Desk& desk_;
  const ObjectNames defaults_;
  char& drive_;
  ObjectNames names_;
  Lock lock_;
  Catalogue catalogue_;
};

}  // namespace quillon::zema
