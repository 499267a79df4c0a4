#pragma once

namespace holdout {

class ItemScr;

/// Whether the mine is armed and a zombie that it is meant for stands on it.
bool IsTripped(const ItemScr& mine);

/// Every device shows the blast; the one that runs a zombie takes its health.
void BlastMine(const ItemScr& mine);

}  // namespace holdout
