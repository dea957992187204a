#include "ecf/device/tags.h"

namespace velvora::ecf {

QByteArray TagDeFechamento(const QByteArray& abertura)
{
    return "</" + abertura.mid(1);
}

void TVEVaTagProcessor::AddTag(TVEVaTag tag)
{
    tag.Nome = tag.Nome.trimmed().toLower();
    if (!tag.Nome.startsWith('<'))
        tag.Nome.prepend('<');
    if (!tag.Nome.endsWith('>'))
        tag.Nome.append('>');
    tags_.push_back(std::move(tag));
}

void TVEVaTagProcessor::AddTags(std::span<const TVEVaTag> tags)
{
    for (const TVEVaTag& tag : tags)
        AddTag(tag);
}

const TVEVaTag* TVEVaTagProcessor::AcharTag(const QByteArray& nome) const
{
    const auto achada = std::ranges::find(tags_, nome.toLower(), &TVEVaTag::Nome);
    return achada == tags_.end() ? nullptr : &*achada;
}

QStringList TVEVaTagProcessor::RetornarTags(bool IncluiAjuda) const
{
    QStringList linhas;
    for (const TVEVaTag& tag : tags_) {
        QString linha = tag.Nome;
        if (IncluiAjuda)
            linha += QString(tag.EhBloco ? " - Bloco" : "") + " - " + tag.Ajuda;
        linhas << linha;
    }
    return linhas;
}

QByteArray TVEVaTagProcessor::DecodificarTagsFormatacao(const QByteArray& texto) const
{
    if (!TraduzirTags)
        return texto;

    const QByteArray minusculas = texto.toLower();
    QByteArray resultado;
    qsizetype copiado = 0;
    for (qsizetype abre = texto.indexOf('<'); abre >= 0;) {
        const qsizetype fecha = texto.indexOf('>', abre);
        if (fecha < 0)
            break;
        abre = texto.lastIndexOf('<', fecha);
        qsizetype seguinte = fecha + 1;
        if (const TVEVaTag* tag = AcharTag(texto.mid(abre, seguinte - abre))) {
            resultado += texto.mid(copiado, abre - copiado);
            const QByteArray fechamento = TagDeFechamento(tag->Nome);
            if (!tag->EhBloco) {
                resultado += TraduzirTag(tag->Nome);
            } else if (const qsizetype fim = minusculas.indexOf(fechamento, seguinte); fim >= 0) {
                resultado += TraduzirTagBloco(tag->Nome, texto.mid(seguinte, fim - seguinte));
                seguinte = fim + fechamento.size();
            }
            copiado = seguinte;
        }
        abre = texto.indexOf('<', seguinte);
    }
    return resultado + texto.mid(copiado);
}

QByteArray TVEVaTagProcessor::TraduzirTag(const QByteArray& tag) const
{
    return !tag.isEmpty() && !IgnorarTags && OnTraduzirTag ? OnTraduzirTag(tag) : QByteArray();
}

QByteArray TVEVaTagProcessor::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo) const
{
    if (tag.isEmpty() || IgnorarTags || tag == "<ignorar_tags>")
        return conteudo;
    const QByteArray decodificado = DecodificarTagsFormatacao(conteudo);
    return OnTraduzirTagBloco ? OnTraduzirTagBloco(tag, decodificado) : decodificado;
}

} // namespace velvora::ecf
