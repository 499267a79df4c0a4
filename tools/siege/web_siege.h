#pragma once

namespace holdout {

/// Slow clients that drip a header line now and then, and a real request asked all the while.
void BesiegeWithSlowClients();
/// Bodies of nothing but empty fields, all at once, and the server's memory before, during and after.
void BesiegeWithFields();
/// Logins with a wrong password for a name that exists and for one that does not.
void TimeLogins();

}  // namespace holdout
