// The bids a set of factors gives for one value: one row per player status, one column per
// reason, each worked out by the calculator's own rule from the factors in the window's
// fields, so that a change is seen before it is saved.
#pragma once

#include "pricing/multipliers.h"

#include <QGroupBox>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QSpinBox;

namespace factors {

class BidsTable : public QGroupBox {
    Q_OBJECT

  public:
    // The nine factors in file order, each none while its field holds no number.
    using Factors = std::array<std::optional<double>, pricing::MultiplierCount>;

    // The mark of a cell without a bid; its tooltip says why.
    static constexpr char16_t NoBid = u'\u2014';

    explicit BidsTable(QWidget* parent = nullptr);

    // Shows the bids these factors give.
    void Show(const Factors& factors);

  private:
    void Update();

    QSpinBox* value_ = nullptr;
    std::array<QLabel*, pricing::StatusCount * pricing::ReasonCount> cells_{};
    Factors factors_{};
};

} // namespace factors
