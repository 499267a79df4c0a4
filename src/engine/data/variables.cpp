#include "engine/data/variables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace holdout {
namespace {

bool StartsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }

/// The name at the front of a text; empty when there is none.
std::string_view LeadingName(std::string_view text) {
    if (text.empty() || !StartsName(text.front())) return {};
    auto goes_on = [](char c) { return StartsName(c) || (c >= '0' && c <= '9'); };
    return {text.begin(), std::ranges::find_if_not(text, goes_on)};
}

/// The name in the braces at the front of a text; empty when there are none.
std::string_view BracedName(std::string_view text) {
    const size_t end = text.find('}');
    return text.starts_with('{') && end != std::string_view::npos ? text.substr(1, end - 1) : std::string_view();
}

/// The brackets at the front of a text, with all that they hold; empty when there are none.
std::string_view LeadingBrackets(std::string_view text) {
    int depth = 0;
    for (size_t at = 0; at < text.size() && text.front() == '('; ++at) {
        depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
        if (depth == 0) return text.substr(0, at + 1);
    }
    return {};
}

/// Works out + - * / % and brackets. Anything else gives not-a-number.
class Sum {
public:
    static double Of(std::string_view text) {
        Sum sum(text);
        const double value = sum.Terms();
        return sum.rest_.empty() ? value : NAN;
    }

private:
    explicit Sum(std::string_view text) : rest_(text) {}

    bool Take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double Terms() {
        double value = Factors();
        while (true) {
            if (Take('+')) {
                value += Factors();
            } else if (Take('-')) {
                value -= Factors();
            } else {
                return value;
            }
        }
    }

    double Factors() {
        double value = Operand();
        while (true) {
            if (Take('*')) {
                value *= Operand();
            } else if (Take('/')) {
                value /= Operand();
            } else if (Take('%')) {
                value = std::fmod(value, Operand());
            } else {
                return value;
            }
        }
    }

    double Operand() {
        if (Take('-')) return -Operand();
        if (Take('(')) {
            const double inside = Terms();
            return Take(')') ? inside : NAN;
        }
        double number = NAN;
        rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
        return number;
    }

    std::string_view rest_;
};

/// "(i + 1)" as "3", or as "$(i + 1)" with whatever is known filled in.
std::string WorkOut(std::string_view brackets, const Variables& variables) {
    std::string filled;
    while (!brackets.empty()) {
        const std::string_view name = LeadingName(brackets);
        const std::string_view piece = name.empty() ? brackets.substr(0, 1) : name;
        const auto known = variables.find(name);
        if (known != variables.end()) {
            std::ranges::remove_copy(known->second.Text(), std::back_inserter(filled), '$');
        } else if (piece != "$") {
            filled += piece;
        }
        brackets.remove_prefix(piece.size());
    }
    const double value = Sum::Of(filled);
    return std::isfinite(value) ? fmt::format("{:.10g}", value + 0.0) : '$' + filled;
}

std::string SubstituteText(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        if (const std::string_view brackets = LeadingBrackets(text); !brackets.empty()) {
            result += WorkOut(brackets, variables);
            text.remove_prefix(brackets.size());
        } else if (const auto known = variables.find(LeadingName(text)); known != variables.end()) {
            result += known->second.Text();
            text.remove_prefix(known->first.size());
        } else if (const auto braced = variables.find(BracedName(text)); braced != variables.end()) {
            result += braced->second.Text();
            text.remove_prefix(text.find('}') + 1);
        } else {
            result += '$';
        }
    }
    return result += text;
}

}  // namespace

Variables VariablesOf(const DataNode* map) {
    Variables variables;
    if (map == nullptr) return variables;
    for (const DataNode::Entry& entry : map->Entries()) variables[entry.key] = entry.value;
    return variables;
}

DataNode Substitute(const DataNode& node, const Variables& variables) {
    if (!node.HasVariables()) return node;
    if (node.IsList()) {
        std::vector<DataNode> items;
        for (const DataNode& item : node.Items()) items.push_back(Substitute(item, variables));
        return DataNode::OfList(std::move(items)).At(node.GetPlace());
    }
    if (node.IsMap()) {
        std::vector<DataNode::Entry> entries;
        for (const DataNode::Entry& entry : node.Entries()) {
            entries.push_back({SubstituteText(entry.key, variables), Substitute(entry.value, variables)});
        }
        return DataNode::OfMap(std::move(entries)).At(node.GetPlace());
    }
    const std::string_view text = node.Text();
    const auto whole = text.starts_with('$') ? variables.find(text.substr(1)) : variables.end();
    if (whole != variables.end()) return whole->second;
    return DataNode::OfText(SubstituteText(text, variables)).At(node.GetPlace());
}

}  // namespace holdout
