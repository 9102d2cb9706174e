#include "baseclass/calc.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace kwcommon {

namespace {

// A recursive-descent evaluator over the grammar in calc.h. Every rule
// returns nothing on failure, and the failure travels up unchanged.
class Evaluator {
public:
    explicit Evaluator(const wchar_t* text) : m_p(text) {}

    std::optional<double> whole() {
        std::optional<double> value = expression();
        skipBlanks();
        if (!value || *m_p != L'\0') return std::nullopt;
        return value;
    }

private:
    void skipBlanks() {
        while (*m_p == L' ' || *m_p == L'\t') ++m_p;
    }

    bool take(wchar_t ch) {
        skipBlanks();
        if (*m_p != ch) return false;
        ++m_p;
        return true;
    }

    static std::optional<double> finite(double value) {
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }

    std::optional<double> expression() {
        std::optional<double> value = term();
        while (value) {
            if (take(L'+')) {
                std::optional<double> right = term();
                value = right ? finite(*value + *right) : std::nullopt;
            } else if (take(L'-')) {
                std::optional<double> right = term();
                value = right ? finite(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> term() {
        std::optional<double> value = factor();
        while (value) {
            if (take(L'*')) {
                std::optional<double> right = factor();
                value = right ? finite(*value * *right) : std::nullopt;
            } else if (take(L'/')) {
                std::optional<double> right = factor();
                value = right && *right != 0.0 ? finite(*value / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor() {
        if (m_depth >= kMaxCalcNesting) return std::nullopt;
        ++m_depth;
        std::optional<double> value;
        if (take(L'-')) {
            value = factor();
            if (value) value = -*value;
        } else if (take(L'+')) {
            value = factor();
        } else if (take(L'(')) {
            value = expression();
            if (value && !take(L')')) value = std::nullopt;
        } else {
            value = number();
        }
        --m_depth;
        return value;
    }

    static bool isDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

    std::optional<double> number() {
        skipBlanks();
        std::string digits;
        const wchar_t* p = m_p;
        for (; isDigit(*p); ++p) digits += char(*p);
        const bool whole = !digits.empty();
        if (*p == L'.') {
            digits += '.';
            ++p;
            const size_t before = digits.size();
            for (; isDigit(*p); ++p) digits += char(*p);
            if (digits.size() == before) return std::nullopt;
        } else if (!whole) {
            return std::nullopt;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        m_p = p;
        return finite(value);
    }

    const wchar_t* m_p;
    int m_depth = 0;
};

}  // namespace

bool CalcString(const CString& expression, double& result) {
    std::optional<double> value = Evaluator(expression).whole();
    if (!value) return false;
    result = *value;
    return true;
}

double Calc(const CString& expression) {
    double value = 0;
    return CalcString(expression, value) ? value : 0.0;
}

int CalcAsInt(const CString& expression) {
    double value = 0;
    if (!CalcString(expression, value)) return 0;
    const double truncated = std::trunc(value);
    if (truncated < double(std::numeric_limits<int>::min()) || truncated > double(std::numeric_limits<int>::max()))
        return 0;
    return int(truncated);
}

}  // namespace kwcommon
