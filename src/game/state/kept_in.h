#pragma once

namespace holdout {

/// A component that has its own share in a saved record: a plot in its `FarmSave::SavedItem`, the
/// farm's spawner in the `FarmSave`, the spell bar in a `HeroSaveClass`.
/// A farm is restored before its objects start; a hero save after they have.
template <class Record>
class KeptIn {
public:
    virtual ~KeptIn() = default;

    virtual void SaveTo(Record& record) const = 0;
    virtual void RestoreFrom(const Record& record) = 0;
};

}  // namespace holdout
