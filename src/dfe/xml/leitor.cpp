/*
 * Walks a shared document through a table of levels, where level 0 is the whole text or the chosen
 * root. Each extraction searches the group one level up and stores what it finds, so outer levels
 * must be extracted before inner ones. Every change of document ends by emptying the table.
 */
#include "dfe/xml/leitor.h"

#include "base/arquivos.h"

namespace velvora::dfe {

TLeitor::TLeitor(QByteArray arquivo)
{
    DefinirArquivo(std::move(arquivo));
}

TLeitor::TLeitor(std::shared_ptr<const DocumentoXml> documento) : documento_(std::move(documento))
{
    Reiniciar();
}

void TLeitor::DefinirArquivo(QByteArray arquivo, SecaoCData cdata)
{
    documento_ = std::make_shared<const DocumentoXml>(std::move(arquivo), cdata);
    // Cleared before the reset, because Tudo() prefers a root and level 0 would otherwise point
    // into the former document.
    raiz_ = {};
    Reiniciar();
}

void TLeitor::DefinirRecebido(QByteArray arquivo)
{
    DefinirDocumento(std::make_shared<const DocumentoXml>(std::move(arquivo), DocumentoXml::Marcas{}));
}

void TLeitor::DefinirDocumento(std::shared_ptr<const DocumentoXml> documento, Trecho raiz)
{
    documento_ = std::move(documento);
    raiz_ = raiz;
    Reiniciar();
}

QByteArray TLeitor::Arquivo() const
{
    if (!raiz_)
        return documento_->Texto();
    const std::string_view texto = raiz_.texto_;
    return QByteArray::fromRawData(texto.data(), qsizetype(texto.size()));
}

void TLeitor::Reiniciar()
{
    niveis_ = {};
    niveis_[0].grupo = Grupo = Tudo();
}

void TLeitor::CarregarArquivo(const QString& caminho)
{
    DefinirArquivo(LerArquivo(caminho));
}

Trecho TLeitor::rExtrai(int nivel, std::string_view tagInicio, std::string_view tagFim, int item)
{
    if (tagFim.empty())
        tagFim = tagInicio;
    const auto posicao = static_cast<size_t>(nivel);
    Grupo = APartirDoItem(niveis_.at(posicao - 1), tagFim, std::max(item, 1)).Grupo(tagInicio, tagFim);
    // The new group starts with an empty cursor, so a walk over its children begins again at the
    // first.
    if (Grupo)
        niveis_.at(posicao) = {Grupo, {}};
    return Grupo;
}

QString TLeitor::rAtributo(std::string_view atributo, std::string_view tag) const
{
    return Grupo.Atributo(atributo, tag).Texto();
}

Trecho TLeitor::APartirDoItem(Nivel& pai, std::string_view tagFim, int item)
{
    // A first item leaves the cursor alone, so that single groups can be read in the middle of a walk.
    if (item == 1)
        return pai.grupo;
    Cursor& cursor = pai.cursor;
    // The walk goes only forward: after item 3, item 4 costs one step, but item 2 or another
    // closing tag starts again from the parent's whole group.
    if (cursor.item == 0 || cursor.item > item || cursor.tagFim != tagFim)
        cursor = {std::string(tagFim), 1, pai.grupo};
    for (; cursor.item < item && cursor.resto; ++cursor.item)
        cursor.resto = cursor.resto.Depois(tagFim);
    return cursor.resto;
}

} // namespace velvora::dfe
