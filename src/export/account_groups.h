// What an account's number tells the products that the exports build files for.
#pragma once

namespace quillon {

// The classes and the first heading lie below it.
inline constexpr int kFirstExportedAccount = 1000;

// Two digits, such as 11 for the current assets.
int AccountTypeOf(int number);

// 1 to 10 for income and expense, otherwise 0.
int DepartmentOfAccount(int number);

}  // namespace quillon
