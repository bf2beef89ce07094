// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// The reference window with one line of text on it: what showing any text at all adds
// (fontconfig, a font file, shaping), to tell that apart from the dictation's own costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("bench reference with text");
  window.setFixedSize(500, 148);
  window.move(437, 168);
  QLabel line("Час на відповідь", &window);
  line.move(8, 112);
  window.show();
  return QApplication::exec();
}
