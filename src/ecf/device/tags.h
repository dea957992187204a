// Formatting tags in printed texts: "<n>" alone, or a block such as "<ean13>789...</ean13>". The processor finds
// the tags that its owner registered and replaces them by the owner's translation; everything else stays.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace velvora::ecf {

struct TVEVaTag {
    QByteArray Nome;
    QString Ajuda;
    bool EhBloco = false;
};

/// "</ce>" for "<ce>".
QByteArray TagDeFechamento(const QByteArray& abertura);

class TVEVaTagProcessor {
public:
    /// Names are kept in lower case, with "<" and ">" added where missing.
    void AddTag(TVEVaTag tag);
    void AddTags(std::span<const TVEVaTag> tags);
    const std::vector<TVEVaTag>& Tags() const { return tags_; }
    const TVEVaTag* AcharTag(const QByteArray& nome) const;
    /// One line for each tag, for help screens.
    QStringList RetornarTags(bool IncluiAjuda) const;

    /// What a translation puts in is never searched for tags again.
    QByteArray DecodificarTagsFormatacao(const QByteArray& texto) const;
    QByteArray TraduzirTag(const QByteArray& tag) const;
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo) const;

    bool TraduzirTags = true; ///< false lets texts through untouched
    bool IgnorarTags = false; ///< true removes the tags and keeps the content of blocks
    std::function<QByteArray(const QByteArray& tag)> OnTraduzirTag;
    /// Receives the content with its own tags already translated.
    std::function<QByteArray(const QByteArray& tag, const QByteArray& conteudo)> OnTraduzirTagBloco;

private:
    std::vector<TVEVaTag> tags_;
};

/// The groups that printers have in common.
std::span<const TVEVaTag> TagsDeFormatacao();
std::span<const TVEVaTag> TagsDeLinhas();
std::span<const TVEVaTag> TagsDeAlinhamento();
std::span<const TVEVaTag> TagsDeCodigoDeBarras();

} // namespace velvora::ecf
