// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/backend.h"
#include "components/button.h"
#include "components/embedded/embedded-resources.h"
#include "components/form.h"
#include "components/label.h"
#include "components/timer.h"
#include "components/trackbar.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A backend that shows nothing and writes down every change its peers are told of,
// as "Name Change", so tests can check what reached the screen and in which order. Its
// resources are those the test embeds.
class RecordingBackend final : public TBackend {
public:
  // Shared by all the peers, which keep a reference to it, so this backend must stay in place for
  // as long as they report changes. Clearing it starts a new stretch of entries without touching
  // the peers.
  std::vector<std::string> log;

  std::unique_ptr<TFormPeer> createPeer(TForm& form) override { return std::make_unique<Peer>(form.name(), log); }
  std::unique_ptr<TPeer> createPeer(TLabel& label, TFormPeer&) override { return peerFor(label); }
  std::unique_ptr<TPeer> createPeer(TButton& button, TFormPeer&) override { return peerFor(button); }
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TFormPeer&) override { return peerFor(trackBar); }
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override { return peerFor(timer); }
  // As a page's loop: run() returns at once, and the loop ends at the quit.
  void run(std::function<void()> ended) override { ended_ = std::move(ended); }
  void quit() override {
    log.emplace_back("quit");
    if (ended_) {
      std::exchange(ended_, nullptr)();
    }
  }
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const override {
    return findEmbeddedResource(name);
  }

private:
  class Peer final : public TFormPeer {
  public:
    Peer(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void changed(TChange what) override { log_.push_back(name_ + " " + changeName(what)); }
    void controlsMade() override { log_.push_back(name_ + " ControlsMade"); }

  private:
    static std::string changeName(TChange what) {
      switch (what) {
      case TChange::Bounds:
        return "Bounds";
      case TChange::Visible:
        return "Visible";
      case TChange::Enabled:
        return "Enabled";
      case TChange::Caption:
        return "Caption";
      case TChange::Font:
        return "Font";
      case TChange::Alignment:
        return "Alignment";
      case TChange::Range:
        return "Range";
      case TChange::Position:
        return "Position";
      case TChange::Timer:
        return "Timer";
      }
      return "?";
    }
    std::string name_;
    std::vector<std::string>& log_;
  };

  std::unique_ptr<TPeer> peerFor(const TComponent& component) { return std::make_unique<Peer>(component.name(), log); }

  std::function<void()> ended_;
};
