#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gf {

// What an advert load asks for.
struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  std::optional<bool> childDirected;  // unset: not tagged
  std::vector<std::pair<std::string, std::string>> extras;
  friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

// Builds a request step by step, keeping the order of the steps.
class AdRequestBuilder {
 public:
  AdRequestBuilder& addTestDevice(std::string id);
  AdRequestBuilder& addKeyword(std::string keyword);
  AdRequestBuilder& tagForChildDirectedTreatment(bool childDirected);
  AdRequestBuilder& addExtra(std::string key, std::string value);
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace gf
