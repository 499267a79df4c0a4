#pragma once

namespace holdout {

/// Crowds of slow clients from one address, and a real request from another asked all the while.
void BesiegeWithSlowClients();
/// Requests whose chunked body never gets past the size of its first chunk, and the server's memory.
void BesiegeWithChunks();
/// Logins from one address, all at once, and another address's request meanwhile.
void BesiegeWithLogins();
/// Bodies of nothing but empty fields, all at once, and the server's memory before, during and after.
void BesiegeWithFields();
/// Logins with a wrong password for a name that exists and for one that does not.
void TimeLogins();

}  // namespace holdout
