// How the component turns the program's texts into what the printer takes.
#include "ecf/ecf.h"

namespace velvora::ecf {

void TVEVaECF::RegistrarTags()
{
    for (const auto grupo : {TagsDeFormatacao(), TagsDeLinhas(), TagsDeAlinhamento(), TagsDeCodigoDeBarras()})
        tags_.AddTags(grupo);
    tags_.OnTraduzirTag = std::bind_front(&TVEVaECF::TraduzirTag, this);
    tags_.OnTraduzirTagBloco = std::bind_front(&TVEVaECF::TraduzirTagBloco, this);
}

QByteArray TVEVaECF::DecodificarTagsFormatacao(const QString& texto)
{
    tags_.IgnorarTags = driver_->IgnorarTagsFormatacao;
    return tags_.DecodificarTagsFormatacao(driver_->CodificarPaginaDeCodigoECF(texto));
}

// Rules, blank lines and alignment need no command, so a printer that has none for them gets plain characters.

QByteArray TVEVaECF::TraduzirTag(const QByteArray& tag)
{
    if (QByteArray comando = driver_->TraduzirTag(tag); !comando.isEmpty())
        return comando;
    if (tag == "</linha_simples>")
        return QByteArray(Colunas(), '-');
    if (tag == "</linha_dupla>")
        return QByteArray(Colunas(), '=');
    if (tag == "</pular_linhas>")
        return QByteArray(driver_->LinhasEntreCupons, '\n');
    return {};
}

QByteArray TVEVaECF::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    QByteArray traduzido = driver_->TraduzirTagBloco(tag, conteudo);
    const bool alinhamento = std::ranges::count(TagsDeAlinhamento(), tag, &TVEVaTag::Nome) > 0;
    if (!alinhamento || (!traduzido.isEmpty() && traduzido != conteudo))
        return traduzido;

    QByteArrayList linhas = conteudo.split('\n');
    for (QByteArray& linha : linhas) {
        const qsizetype folga = std::max<qsizetype>(Colunas() - linha.size(), 0);
        linha.prepend(tag == "<ad>" ? folga : tag == "<ce>" ? folga / 2 : 0, ' ');
    }
    return linhas.join('\n');
}

QStringList TVEVaECF::LinhasNaLargura(const QString& texto) const
{
    QStringList linhas;
    for (const QString& linha : SepararLinhas(texto)) {
        // Wrapping could cut a tag or a bar code in two, so a line that has one is left to the driver.
        const bool temTag = std::ranges::any_of(
            tags_.Tags(), [&](const TVEVaTag& tag) { return linha.contains(tag.Nome, Qt::CaseInsensitive); });
        linhas << (temTag || linha.isEmpty() ? QStringList{linha} : QuebrarLinhas(linha, Colunas()));
    }
    return linhas;
}

QByteArray TVEVaECF::TextoDeRodape(QString texto)
{
    const QStringList linhas = LinhasNaLargura(texto.replace('|', '\n'));
    const int maximo = driver_->NumMaxLinhasRodape();
    return DecodificarTagsFormatacao(linhas.mid(0, maximo > 0 ? maximo : -1).join('\n'));
}

QByteArrayList TVEVaECF::BlocosDeRelatorio(const QString& texto)
{
    const QStringList linhas = LinhasNaLargura(texto);
    if (linhas.isEmpty())
        return {QByteArray()};
    const qsizetype porBloco = driver_->MaxLinhasBuffer > 0 ? driver_->MaxLinhasBuffer : linhas.size();
    QByteArrayList blocos;
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += porBloco) {
        const QStringList bloco = linhas.mid(inicio, porBloco);
        // A final line feed only ends a line, so a blank last line needs one of its own.
        blocos << DecodificarTagsFormatacao(bloco.join('\n') + (bloco.last().isEmpty() ? "\n" : ""));
    }
    return blocos;
}

} // namespace velvora::ecf
