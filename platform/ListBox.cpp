#include "platform/ListBox.h"

#include <QCollator>
#include <QMouseEvent>

#include <algorithm>
#include <numeric>

namespace platform {

std::vector<std::size_t> AlphabeticalOrder(const QStringList& texts)
{
    // The C locale has no alphabet of its own: it would put every accented letter after Z.
    const QLocale locale = QLocale().collation();
    const QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);

    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(collator.sortKey(text.toCaseFolded()));

    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order,
                             [&](auto left, auto right) { return keys[left] < keys[right]; });
    return order;
}

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TListBox::Fill(const QStringList& texts)
{
    Order = AlphabeticalOrder(texts);
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const std::size_t source : Order)
        sorted.push_back(texts[source]);
    clear();
    addItems(sorted);
}

// A dialog that opens in the middle of a press swallows the release, so the press ends here.
bool TListBox::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked) {
        Pressed = false;
        stopAutoScroll();
        setState(NoState);
        emit Interrupted();
    }
    return QListWidget::event(event);
}

// Only the left button chooses.
bool TListBox::viewportEvent(QEvent* event)
{
    if (const auto* const mouse = dynamic_cast<QMouseEvent*>(event)) {
        const bool isStrayDrag = mouse->type() == QEvent::MouseMove && mouse->buttons() && !Pressed;
        if (isStrayDrag || mouse->button() & ~Qt::LeftButton)
            return true;
        if (mouse->button() == Qt::LeftButton)
            Pressed = mouse->type() != QEvent::MouseButtonRelease;
    }
    return QListWidget::viewportEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (selectionModel()->hasSelection())
        emit Clicked();
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const auto before = selectedItems();
    QListWidget::keyPressEvent(event);
    if (selectedItems() != before)
        emit Clicked();
}

// The current row is always the selected one: Ctrl does not take the selection away.
QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const
{
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

} // namespace platform
