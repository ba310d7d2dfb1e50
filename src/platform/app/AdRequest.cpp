/*
 * Each step changes the one request held inside the builder and returns the builder for chaining.
 * List steps append, duplicates included, while the child-directed tag keeps only the last value
 * given.
 */
#include "platform/app/AdRequest.h"

namespace gf {

AdRequestBuilder& AdRequestBuilder::addTestDevice(std::string id) {
  request_.testDevices.push_back(std::move(id));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::addKeyword(std::string keyword) {
  request_.keywords.push_back(std::move(keyword));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::tagForChildDirectedTreatment(bool childDirected) {
  request_.childDirected = childDirected;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::addExtra(std::string key, std::string value) {
  request_.extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

}  // namespace gf
