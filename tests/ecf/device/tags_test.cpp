/*
 * Checks how tags are found in a text and then translated, stripped or left alone. The fixture
 * registers two ready lists and one block whose content must stay untouched, and its callbacks put
 * braces round a single tag and brackets round a block, so the expected text shows which callback
 * received which piece.
 */
#include "ecf/device/tags.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

class Tags : public testing::Test {
protected:
    Tags()
    {
        tags.AddTags(TagsDeFormatacao());
        tags.AddTags(TagsDeAlinhamento());
        tags.AddTag({" IGNORAR_TAGS ", "", true});
        // The tag s is answered with the text of another registered tag. "<s>x" must give "<n>x"
        // and not "{n}x": a translation is not searched for tags again.
        tags.OnTraduzirTag = [](const QByteArray& tag) {
            return tag == "<s>" ? "<n>" : "{" + tag.mid(1).chopped(1) + "}";
        };
        tags.OnTraduzirTagBloco = [](const QByteArray&, const QByteArray& conteudo) { return "[" + conteudo + "]"; };
    }

    TVEVaTagProcessor tags;
};

TEST_F(Tags, TranslatesOnlyWhatIsRegistered)
{
    // Names match in either case and reach the callback in lower case. A second "<" starts the
    // search anew, so "a<<e>b" keeps the first one. Inner tags are translated before their block,
    // and a block that is not closed loses its tag but keeps its words, with no call for the
    // block.
    const std::pair<QByteArray, QByteArray> casos[] = {
        {"AB<E>CD</e>", "AB{e}CD{/e}"},
        {"x<Abc>y", "x<Abc>y"},
        {"a<<e>b", "a<{e}b"},
        {"1 > 0 <n> 2 < 3", "1 > 0 {n} 2 < 3"},
        {"<ce>T<n>\xE9</CE>!", "[T{n}\xE9]!"},
        {"<ce>sem fim", "sem fim"},
        {"<s>x", "<n>x"},
        {"<ignorar_tags><n></ignorar_tags><n>", "<n>{n}"},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(tags.DecodificarTagsFormatacao(texto), esperado);
}

TEST_F(Tags, CanBeStrippedOrLeftAlone)
{
    tags.IgnorarTags = true;
    EXPECT_EQ(tags.DecodificarTagsFormatacao("<n>a</n><ce>T</ce>"), "aT");
    // IgnorarTags is still true here, so this also shows that TraduzirTags = false comes first:
    // the text returns with its tags.
    tags.TraduzirTags = false;
    EXPECT_EQ(tags.DecodificarTagsFormatacao("<n>a</n>"), "<n>a</n>");
    EXPECT_THAT(tags.RetornarTags(true),
                testing::IsSupersetOf({"<ce> - Bloco - Texto Centralizado", "<e> - Liga Expandido"}));
}

} // namespace
} // namespace velvora::ecf
