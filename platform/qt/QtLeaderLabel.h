#pragma once

#include <QLabel>

namespace plat {

// A field label followed by a dotted leader that runs to the field: "Scan Rate (V/s) . . . . ."
class QtLeaderLabel : public QLabel {
public:
    explicit QtLeaderLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize minimumSizeHint() const override;
};

}  // namespace plat
