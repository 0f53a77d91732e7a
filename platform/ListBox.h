#pragma once

#include <QListWidget>

#include <cstddef>
#include <vector>

namespace platform {

// The positions of the texts in the alphabetical order of the user's locale, case aside.
std::vector<std::size_t> AlphabeticalOrder(const QStringList& texts);

// A list that shows its entries in alphabetical order, and tells the user's choices from the
// program's.
class TListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent = nullptr);

    // Replaces the entries; none is selected.
    void Fill(const QStringList& texts);

    // Where the entry of that row stood in the texts given to Fill.
    std::size_t SourceOf(int row) const { return Order.at(row); }

signals:
    // The user has chosen the current row, by mouse or keys. Never raised by setCurrentRow.
    void Clicked();
    // A modal window has opened. A press that had moved the highlight will bring no Clicked.
    void Interrupted();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    std::vector<std::size_t> Order;
    bool Pressed = false;
};

} // namespace platform
