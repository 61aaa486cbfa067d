// PayPal orders of the stand-in: created for a product ("created"), decided by the payer on
// the stand-in's checkout page ("approved" or "cancelled"), captured once by validation
// ("captured", the tokens credited). Runs inside the caller's transaction.
#pragma once

#include <optional>
#include <string>

#include "backend/core/Database.h"

namespace Backend::PaypalOrders {

inline constexpr const char* CREATED = "created";
inline constexpr const char* APPROVED = "approved";
inline constexpr const char* CANCELLED = "cancelled";
inline constexpr const char* CAPTURED = "captured";

// The payer's decision on an order that is still "created"; returns the order's state
// afterwards, nullopt for an unknown order. A decided order keeps its decision.
// The payer id the checkout reports for an approved order.
std::string PayerId(const std::string& orderId);

std::optional<std::string> Decide(Database& db, const std::string& orderId, bool approve);

}  // namespace Backend::PaypalOrders
