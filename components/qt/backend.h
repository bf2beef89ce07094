// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/backend.h"

#include <QApplication>

#include <memory>
#include <string>

class QtBackend final : public TBackend {
public:
  explicit QtBackend(std::string_view programName);
  ~QtBackend() override;

  std::unique_ptr<TFormPeer> createPeer(TForm& form) override;
  std::unique_ptr<TPeer> createPeer(TLabel& label, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TButton& button, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override;

  void run(std::function<void()> ended) override;
  void quit() override;

  // The program file of the Linux desktop has no place for them: the build embeds them.
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const override;

private:
  // QApplication keeps references to these; only the program's name is passed, so that no
  // argument given to the program can change what the toolkit does.
  std::string programName_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> application_;
};
