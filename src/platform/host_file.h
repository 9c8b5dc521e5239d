// The system calls under HostStorage.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/storage.h"

namespace quillon {

Error HostError(int host_error, const std::string& subject);

// Makes a system call, again if a signal interrupts it, and throws its failure.
template <typename Call>
auto SystemCall(const std::string& subject, Call call) {
  while (true) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw HostError(errno, subject);
  }
}

// An open file or folder.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor();

  int number() const { return number_; }

 private:
  int number_;
};

// Throws error 71 if it is missing.
Descriptor OpenFolder(const std::filesystem::path& folder, const std::string& subject);

// The folder's regular files with 8.3 names, by the name in capitals. Of names that differ in case
// alone, the one that sorts first counts.
std::map<std::string, std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                                     char drive);

// What a name on a drive stands for on the host, whether or not there is such a file.
class HostFile {
 public:
  HostFile(const std::filesystem::path& folder, const FilePath& path);

  const std::filesystem::path& host_path() const { return host_path_; }
  std::optional<std::size_t> size() const;

  void CheckWritable() const;
  Descriptor Open(int flags) const;

  // Throws error 58 if anything has the name.
  Descriptor Create() const;

 private:
  std::string subject_;
  std::filesystem::path host_path_;
  mode_t folder_mode_ = 0;
  std::optional<struct stat> status_;
};

}  // namespace quillon
