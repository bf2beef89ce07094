// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// The plainest Qt 6 Widgets program that paces the same dictation: the same window, labels
// and fonts, Start on a focused button, and a repeating precise QTimer whose ticks show the
// five words, then the end message, then close the window. The yardstick for the pacing of
// the dictation programs.
//
//   bench-reference-pacing PERIOD_MS
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int period = argc > 1 ? QString(argv[1]).toInt() : 2000;
  QWidget window;
  window.setWindowTitle("bench reference pacing");
  window.setFixedSize(500, 148);
  window.move(437, 168);

  QFont instructionFont("DejaVu Sans");
  instructionFont.setPixelSize(21);
  instructionFont.setBold(true);
  QLabel instruction("Вставте пропущену букву С чи З", &window);
  instruction.setGeometry(16, 16, 466, 31);
  instruction.setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  instruction.setFont(instructionFont);
  instruction.hide();

  QFont wordFont = instructionFont;
  wordFont.setPixelSize(27);
  QLabel word(&window);
  word.setGeometry(16, 55, 466, 39);
  word.setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  word.setFont(wordFont);
  QPalette red = word.palette();
  red.setColor(QPalette::WindowText, Qt::red);
  word.setPalette(red);

  QPushButton start("РОЗПОЧАТИ", &window);
  start.setGeometry(163, 109, 183, 30);
  start.setFocus();

  const std::array<const char*, 5> words{"Небе...печний", "...шити", "...творити", "...купатися", "...турбований"};
  int step = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(period);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (step < static_cast<int>(words.size())) {
      word.setText(words[step]);
    } else if (step == static_cast<int>(words.size())) {
      instruction.setText("Робота закінчена");
      word.setText(" ");
    } else {
      window.close();
    }
    ++step;
  });
  QObject::connect(&start, &QPushButton::clicked, [&] {
    timer.start();
    instruction.show();
    start.setEnabled(false);
  });
  window.show();
  return QApplication::exec();
}
