// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// The least a Qt 6 Widgets program does to show a window: the yardstick for the start-up
// time and memory of the dictation programs.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("bench reference");
  // The dictation window's client size and place, so both paint the same area.
  window.setFixedSize(500, 148);
  window.move(437, 168);
  window.show();
  return QApplication::exec();
}
