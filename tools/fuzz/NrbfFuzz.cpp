// A libFuzzer target for the stream reader: every input is read as the tests' sample record, as a package of
// them, and as JSON. Built and run by tools/fuzz/nrbf, which needs clang.
#include "SampleRecord.h"
#include "model/RecordNrbf.h"
#include "platform/nrbf/NrbfJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lurova;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    nrbf::readNrbf<test::Sample>(bytes);
    nrbf::readNrbf<lurova::Array<std::shared_ptr<test::Sample>>>(bytes);
    const auto document = nrbf::Document::read(bytes, nrbf::nrbfClasses<test::Sample>());
    if (document)
        nrbf::toJson(*document);
    return 0;
}
