// A record lists its fields once; both codecs (backend snake_case, stored names as
// declared) read that list. In the record's namespace, after the record:
//
//   struct RewardData { uint32_t tickets = 0; double tokens = 0; ... };
//   QUINTAR_JSON_RECORD(RewardData, tickets, tokens, medals, options, medalsTotal)
//
// A field written as (member, "wire_name") has an explicit name, used unchanged by
// every codec. QUINTAR_JSON_RECORD_DERIVED(Type, Base, ...) puts Base's fields
// first; QUINTAR_JSON_FRIEND(Type, ...) goes inside the class (templates, private
// members). Enumerations: QUINTAR_JSON_ENUM(Type, A, B, (C, "wire")) maps every
// member to its name (misspellings kept), as declared unless given explicitly.
#pragma once

#include <array>
#include <tuple>
#include <utility>

namespace Vornek::Framework::Json {

template <class C, class M>
struct JsonField {
  const char* name;      // as declared
  M C::*member;
  const char* wireName;  // explicit name or null
};

template <class C, class M>
constexpr JsonField<C, M> MakeField(const char* name, M C::*member, const char* wireName = nullptr) {
  return {name, member, wireName};
}

template <class E>
struct JsonEnumName {
  E value;
  const char* name;
};

template <class T>
concept JsonRecord = requires { QuintarJsonFields(static_cast<const T*>(nullptr)); };

template <class T>
concept JsonMappedEnum = requires { QuintarJsonEnumNames(static_cast<const T*>(nullptr)); };

template <class T>
decltype(auto) FieldsOf() {
  return QuintarJsonFields(static_cast<const T*>(nullptr));
}

template <class E>
decltype(auto) EnumNamesOf() {
  return QuintarJsonEnumNames(static_cast<const E*>(nullptr));
}

}  // namespace Vornek::Framework::Json

// ---- preprocessor machinery -------------------------------------------------------
#define QJ_CAT(a, b) QJ_CAT_(a, b)
#define QJ_CAT_(a, b) a##b
#define QJ_SECOND(a, b, ...) b
#define QJ_PROBE_PAREN(...) ~, 1
#define QJ_IS_PAREN_(...) QJ_SECOND(__VA_ARGS__, 0, ~)
#define QJ_IS_PAREN(x) QJ_IS_PAREN_(QJ_PROBE_PAREN x)

#define QJ_PARENS ()
#define QJ_EXPAND(...) QJ_EXPAND4(QJ_EXPAND4(QJ_EXPAND4(QJ_EXPAND4(__VA_ARGS__))))
#define QJ_EXPAND4(...) QJ_EXPAND3(QJ_EXPAND3(QJ_EXPAND3(QJ_EXPAND3(__VA_ARGS__))))
#define QJ_EXPAND3(...) QJ_EXPAND2(QJ_EXPAND2(QJ_EXPAND2(QJ_EXPAND2(__VA_ARGS__))))
#define QJ_EXPAND2(...) QJ_EXPAND1(QJ_EXPAND1(QJ_EXPAND1(QJ_EXPAND1(__VA_ARGS__))))
#define QJ_EXPAND1(...) __VA_ARGS__
#define QJ_FOR_EACH(macro, ...) __VA_OPT__(QJ_EXPAND(QJ_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define QJ_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(, QJ_FOR_EACH_AGAIN QJ_PARENS(macro, __VA_ARGS__))
#define QJ_FOR_EACH_AGAIN() QJ_FOR_EACH_HELPER

#define QJ_FIELD(x) QJ_CAT(QJ_FIELD_, QJ_IS_PAREN(x))(x)
#define QJ_FIELD_0(m) ::Vornek::Framework::Json::MakeField(#m, &Self::m)
#define QJ_FIELD_1(x) QJ_FIELD_NAMED x
#define QJ_FIELD_NAMED(m, wire) ::Vornek::Framework::Json::MakeField(#m, &Self::m, wire)

#define QJ_ENUM_ITEM(x) QJ_CAT(QJ_ENUM_ITEM_, QJ_IS_PAREN(x))(x)
#define QJ_ENUM_ITEM_0(m) ::Vornek::Framework::Json::JsonEnumName<Self>{Self::m, #m}
#define QJ_ENUM_ITEM_1(x) QJ_ENUM_ITEM_NAMED x
#define QJ_ENUM_ITEM_NAMED(m, wire) ::Vornek::Framework::Json::JsonEnumName<Self>{Self::m, wire}

// ---- the macros records use -------------------------------------------------------
#define QUINTAR_JSON_RECORD(Type, ...)                              \
  [[maybe_unused]] inline const auto& QuintarJsonFields(const Type*) { \
    using Self [[maybe_unused]] = Type;                                              \
    static constexpr auto fields = std::make_tuple(QJ_FOR_EACH(QJ_FIELD, __VA_ARGS__)); \
    return fields;                                                  \
  }

#define QUINTAR_JSON_RECORD_DERIVED(Type, Base, ...)                                    \
  [[maybe_unused]] inline const auto& QuintarJsonFields(const Type*) {                  \
    using Self [[maybe_unused]] = Type;                                                                  \
    static const auto fields = std::tuple_cat(QuintarJsonFields(static_cast<const Base*>(nullptr)), \
                                              std::make_tuple(QJ_FOR_EACH(QJ_FIELD, __VA_ARGS__))); \
    return fields;                                                                      \
  }

#define QUINTAR_JSON_FRIEND(Type, ...)                                                  \
  friend const auto& QuintarJsonFields(const Type*) {                                   \
    using Self [[maybe_unused]] = Type;                                                                  \
    static const auto fields = std::make_tuple(QJ_FOR_EACH(QJ_FIELD, __VA_ARGS__));     \
    return fields;                                                                      \
  }

#define QUINTAR_JSON_ENUM(Type, ...)                                                    \
  [[maybe_unused]] inline const auto& QuintarJsonEnumNames(const Type*) {               \
    using Self [[maybe_unused]] = Type;                                                                  \
    static constexpr auto names = std::to_array({QJ_FOR_EACH(QJ_ENUM_ITEM, __VA_ARGS__)}); \
    return names;                                                                       \
  }
