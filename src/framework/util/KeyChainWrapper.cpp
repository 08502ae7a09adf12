#include "framework/util/KeyChainWrapper.h"

#include "engine/text/Strings.h"
#include "framework/util/KeyChainBinding.h"

namespace Vantreel::KeyChainWrapper {
namespace {

using namespace KeyChainBinding;

constexpr std::string_view _AppKey = "KQ3V";
constexpr char _Seperator = '#';
constexpr char _Appender = '=';

struct Record {
    std::string Key;
    std::string Value;
};

void SaveAndroid(std::string_view data) {
    SetKeyChainDataAndroid(_AppKey, data, GetAndroidContextInternalFilesDir());
    SetKeyChainDataAndroid(_AppKey, data, GetAndroidExternalStorageDirectory());
}

void Save(std::string_view data) {
    SaveAndroid(Strings::TrimStart(data, {&_Seperator, 1}));
}

std::string Load() {
    const std::string internal = GetKeyChainDataAndroid(GetAndroidContextInternalFilesDir()).Data;
    const std::string external = GetKeyChainDataAndroid(GetAndroidExternalStorageDirectory()).Data;
    const std::string& data = external.empty() ? internal : external;
    if (!data.empty()) {
        SaveAndroid(data);
    }
    return data;
}

std::vector<Record> ParseRecords(std::string_view data) {
    std::vector<Record> records;
    for (const std::string& record : Strings::Split(data, _Seperator)) {
        if (const auto parts = Strings::Split(record, _Appender); parts.size() == 2) {
            records.push_back({parts[0], parts[1]});
        }
    }
    return records;
}

std::string RecordText(std::string_view key, std::string_view value) {
    return Format("{0}{1}{2}{3}", _Seperator, key, _Appender, value);
}

std::string TextOf(const std::vector<Record>& records) {
    return Strings::Join("", records, [](const Record& record) { return RecordText(record.Key, record.Value); });
}

} // namespace

std::string Get(std::string_view key) {
    const std::vector<Record> records = ParseRecords(Load());
    const auto found = std::ranges::find(records, key, &Record::Key);
    return found != records.end() ? found->Value : "";
}

bool Contains(std::string_view key) {
    return !Get(key).empty();
}

void Put(std::string_view key, std::string_view value) {
    Save(Load() + RecordText(key, value));
}

void Replace(std::string_view key, std::string_view value) {
    std::vector<Record> records = ParseRecords(Load());
    std::erase_if(records, [key](const Record& record) { return record.Key == key; });
    Save(TextOf(records) + RecordText(key, value));
}

bool Delete(std::string_view key) {
    const std::string data = Load();
    if (data.empty()) {
        return false;
    }
    std::vector<Record> records = ParseRecords(data);
    const bool wasStored = std::erase_if(records, [key](const Record& record) { return record.Key == key; }) > 0;
    Save(TextOf(records));
    return wasStored;
}

void DeleteAll() {
    DeleteKeyChainDataAndroid();
}

} // namespace Vantreel::KeyChainWrapper
