/*
 * Fills a grid with the bid of each status and reason pair for one value, worked out from factors
 * that need not be saved or even complete. Show stores the factors and a change of the spin box
 * changes the value; both end in Update, which works out each cell anew from that stored state.
 * The code relies on the order of the factors: the entries of the statuses come first, and those
 * of the reasons start at StatusCount.
 */
#include "factors_window/bids_table.h"

#include "pricing/bid.h"
#include "pricing/invalid_operation.h"
#include "pricing/multiplier_names.h"
#include "translations/factor_names.h"
#include "translations/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <limits>

namespace factors {

namespace {

constexpr int Rows = pricing::StatusCount;
constexpr int Columns = pricing::ReasonCount;

// The cell of status s and reason r: "bid.S.R".
QString CellName(int s, int r) {
    // CellName(2, 0) is "bid.2.0"; both numbers count from 0.
    return QStringLiteral("bid.%1.%2").arg(s).arg(r);
}

} // namespace

BidsTable::BidsTable(QWidget* parent)
    : QGroupBox(tr("Bids these factors give (all values *1000)"), parent) {
    setObjectName(QStringLiteral("bids"));
    // A grid of labels: cheaper to make than an item view, and each cell is read on its own.
    auto* grid = new QGridLayout(this);
    auto* valueLabel = new QLabel(tr("Value"), this);
    value_ = new QSpinBox(this);
    value_->setObjectName(QStringLiteral("bids.value"));
    // The whole range of std::int32_t, so that Update can take the value as one unchanged.
    value_->setRange(std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max());
    // Set before valueChanged is connected at the end: Update writes to every cell, and none
    // exists yet.
    value_->setValue(1000);
    value_->setAccessibleName(tr("Value for the bids"));
    valueLabel->setBuddy(value_);
    auto* valueLine = new QHBoxLayout;
    valueLine->addWidget(valueLabel);
    valueLine->addWidget(value_);
    valueLine->addStretch(1);
    grid->addLayout(valueLine, 0, 0, 1, 1 + Columns);

    for (int r = 0; r < Columns; ++r) {
        auto* heading = new QLabel(
            bidquill::FactorName(pricing::MultiplierNames[pricing::StatusCount + r].listText),
            this);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(heading, 1, 1 + r);
        // Columns of one width, room for a bid of ten digits and a sign.
        grid->setColumnMinimumWidth(1 + r, fontMetrics().averageCharWidth() * 12);
        grid->setColumnStretch(1 + r, 1);
    }
    for (int s = 0; s < Rows; ++s) {
        const QString status = bidquill::FactorName(pricing::MultiplierNames[s].listText);
        grid->addWidget(new QLabel(status, this), 2 + s, 0);
        for (int r = 0; r < Columns; ++r) {
            auto* cell = new QLabel(this);
            cell->setObjectName(CellName(s, r));
            // Never empty, even before any factors: an empty label is read out under the
            // group's title.
            cell->setText(QString(QChar(NoBid)));
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setAccessibleDescription(
                tr("Bid for %1, %2")
                    .arg(status, bidquill::FactorName(
                                     pricing::MultiplierNames[pricing::StatusCount + r].listText)));
            // Row by row, by the index Update uses again: status 1 with reason 0 sits at Columns.
            cells_[s * Columns + r] = cell;
            grid->addWidget(cell, 2 + s, 1 + r);
        }
    }
    grid->setRowStretch(2 + Rows, 1);
    connect(value_, &QSpinBox::valueChanged, this, &BidsTable::Update);
}

void BidsTable::Show(const Factors& factors) {
    factors_ = factors;
    Update();
}

void BidsTable::Update() {
    pricing::MultiplierTable table{};
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        // The 0.0 only fills the gap: a cell whose status or reason factor is missing is turned
        // away below, before the table is used for it.
        pricing::MultiplierEntry(table, k) = factors_[k].value_or(0.0);
    }
    const std::int32_t value = value_->value();
    for (int s = 0; s < Rows; ++s) {
        for (int r = 0; r < Columns; ++r) {
            QLabel* cell = cells_[s * Columns + r];
            QString why;
            if (!factors_[s] || !factors_[pricing::StatusCount + r]) {
                why = tr("No bid: a factor it needs has no number.");
            } else {
                // Each cell has its own try, so that a bid that cannot be given leaves the other
                // cells standing.
                try {
                    cell->setText(QString::number(pricing::CalculateBidFrom(table, value, s, r)));
                    // A reason left from an earlier Update must go once the cell has a bid.
                    cell->setToolTip({});
                    continue;
                } catch (const pricing::InvalidOperation& error) {
                    why = tr("No bid: %1.").arg(bidquill::TranslatedMessage(error.what()));
                } catch (const pricing::BidOutOfRange& error) {
                    why = tr("No bid: %1.").arg(bidquill::TranslatedMessage(error.what()));
                }
            }
            cell->setText(QString(QChar(NoBid)));
            cell->setToolTip(why);
        }
    }
}

} // namespace factors
