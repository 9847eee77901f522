#pragma once
// A play-through script handed to the driver a line at a time: before each
// line is read, `before` is told what it is, while the game stands where
// the line will find it (a test measures the line's target there).

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>

namespace testplay {

class LineFeed : public std::streambuf {
public:
    LineFeed(const std::string& text, std::function<void(const std::string&)> before)
        : in_(text), before_(std::move(before)) {}

protected:
    int_type underflow() override {
        if (!std::getline(in_, line_)) return traits_type::eof();
        before_(line_);
        line_ += '\n';
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::istringstream in_;
    std::function<void(const std::string&)> before_;
    std::string line_;
};

}  // namespace testplay
