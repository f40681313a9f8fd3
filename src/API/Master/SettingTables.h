#pragma once

// The server's named values: configs, variables and run settings. Each is a text that its reader converts.

#include "API/Table/Published.h"
#include "Common/DateTimeUtil.h"
#include "Runtime/Strings.h"

namespace Zd::API {

// What a row says of its text. It chooses nothing: the reader does.
NAMED_ENUM(DataTypeEnum, String, Int, Ints, Long, Longs, Float, Floats, Bool, Bools, Datetime);

// A text that does not fit the view is a FormatError. Lists are separated by single blanks.
template <class Base>
struct SettingRow : Base {
    String data{this, "data"};
    Choice<DataTypeEnum> dataType{this, "data_type"};
    String name{this, "name"};

    std::string dataString() const { return data; }
    int dataInt() const { return Runtime::ParseInt(data.Get()); }
    std::int64_t dataLong() const { return Runtime::ParseLong(data.Get()); }
    float dataFloat() const { return Runtime::ParseFloat(data.Get()); }
    bool dataBool() const { return Runtime::ParseBool(data.Get()); }
    std::vector<int> dataIntList() const { return List(Runtime::ParseInt); }
    std::vector<std::int64_t> dataLongList() const { return List(Runtime::ParseLong); }
    std::vector<float> dataFloatList() const { return List(Runtime::ParseFloat); }
    Runtime::DateTime dataDateTime() const { return DateTimeUtil::String2DateTime(data.Get()); }

private:
    template <class T>
    std::vector<T> List(T (*parse)(std::string_view)) const {
        std::vector<T> values;
        for (const std::string& piece : Runtime::Split(data.Get(), " ")) values.push_back(parse(piece));
        return values;
    }
};

struct ConfigEntity : SettingRow<WindowedRow<ConfigEntity>> {
    static constexpr auto table = "config";
    String config{this, "config"};
    Flag apiResponse{this, "api_response", true};
    String comment{this, "comment"};
    Int priority{this, "priority"};
};

struct VariableEntity : SettingRow<MasterRow<VariableEntity>> {
    static constexpr auto table = "variable";
    String variable{this, "variable", Key};
    Flag apiResponse{this, "api_response", true};
    String comment{this, "comment"};
};

struct RunSettingEntity : SettingRow<WindowedRow<RunSettingEntity>> {
    static constexpr auto table = "run_setting";
    String property{this, "property"};
    Int priority{this, "priority"};
};

// The searches yield the first live row of that name, or an empty row.
struct ConfigHolder : Holder<ConfigEntity> {
    Row<ConfigEntity> GetPublishByConfig(std::string_view config, Runtime::DateTime time) const;
    Row<ConfigEntity> GetPublishNowByConfig(std::string_view config) const;

    // Whether it can be read now. This, not ContainsConfig, is the guard for an optional key.
    bool IsLive(std::string_view config) const { return static_cast<bool>(GetPublishNowByConfig(config)); }
    // Whether any row has the name, live or not.
    bool ContainsConfig(std::string_view config) const;
};

struct RunSettingHolder : Holder<RunSettingEntity> {
    Row<RunSettingEntity> GetPublishByProperty(std::string_view property, Runtime::DateTime time) const;
    Row<RunSettingEntity> GetPublishNowByProperty(std::string_view property) const;
};

using VariableHolder = Holder<VariableEntity>;

namespace APIData {
extern ConfigHolder configHolder;
extern VariableHolder variableHolder;
extern RunSettingHolder runSettingHolder;
}  // namespace APIData

}  // namespace Zd::API
