#pragma once

#include <QPixmap>

#include <filesystem>

namespace tunavo {

// A JPEG picture, stretched to that size and decoded no finer than the screen can show it.
// Throws std::runtime_error for a file that is no usable JPEG picture.
QPixmap LoadCover(const std::filesystem::path& path, QSize size, qreal pixelRatio);

} // namespace tunavo
