#pragma once

#include <QMap>
#include <QPixmap>
#include <QSize>

// A list of same-sized images looked up by index, as windows and status bars reference them.
class ImageList {
public:
    explicit ImageList(QSize imageSize) : imageSize_(imageSize) {}

    QSize imageSize() const { return imageSize_; }
    void setImage(int index, const QPixmap& image) { images_.insert(index, image); }
    bool hasImage(int index) const { return images_.contains(index); }
    // The image at the index; a null pixmap when there is none.
    QPixmap image(int index) const { return images_.value(index); }

private:
    QSize imageSize_;
    QMap<int, QPixmap> images_;
};
