// The head of an invoice: the customer, the number and the customer's reference.
#pragma once

#include <optional>

#include "entry/invoices/invoice.h"
#include "frame/frame.h"

namespace quillon::invoices {

// Nothing if the operator backs out.
std::optional<Customer> AskCustomer(Frame& frame);
void ShowCustomer(Console& console, const Customer& customer);

// Gives the invoice its number and its reference. Returns false if the operator backs out.
bool EnterInvoiceHeader(Frame& frame, Invoice& invoice);

}  // namespace quillon::invoices
