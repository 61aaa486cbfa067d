/*
 * Settles an order with one conditional UPDATE, then reads back the state that stands.
 */
#include "backend/store/PaypalOrders.h"


namespace Backend::PaypalOrders {

std::string PayerId(const std::string& orderId) { return "P" + orderId.substr(0, 12); }

std::optional<std::string> Decide(Database& db, const std::string& orderId, bool approve) {
  // The state test keeps the first decision: cancelling an approved order matches no row, and
  // "approved" is returned.
  db.Run("UPDATE paypal_orders SET state = ?, payer_id = ? WHERE order_id = ? AND state = ?",
         approve ? APPROVED : CANCELLED, approve ? std::optional<std::string>(PayerId(orderId)) : std::nullopt,
         orderId, CREATED);
  auto row = db.Query("SELECT state FROM paypal_orders WHERE order_id = ?", orderId);
  if (!row.Next()) return std::nullopt;
  return row.Text(0);
}

}  // namespace Backend::PaypalOrders
