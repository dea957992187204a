// Reads a document level by level, keeping the current group. It is a thin cursor over DocumentoXml, whose views
// (Trecho) new code may well use directly.
#pragma once

#include "dfe/xml/documento_xml.h"

#include <array>
#include <memory>
#include <string>

namespace velvora::dfe {

class TiposDoLeiaute;

class TLeitor {
public:
    explicit TLeitor(QByteArray arquivo = {});
    /// Reads a document that is already indexed, and shares it.
    explicit TLeitor(std::shared_ptr<const DocumentoXml> documento);

    /// Replaces the document and makes all of it the current group. Views of the former one die with it.
    void DefinirArquivo(QByteArray arquivo, SecaoCData cdata = SecaoCData::Marcacao);
    void CarregarArquivo(const QString& caminho);
    /// Keeps a text that came from outside as it is, without indexing it, for a reader that puts it through the gate
    /// before a field of it is read; until then nothing of it is found.
    void DefinirRecebido(QByteArray arquivo);
    /// Replaces the document with one already indexed, as DefinirArquivo does with a text; with `raiz`, one of its
    /// elements, that element alone is read as the whole document, and its text is the file.
    void DefinirDocumento(std::shared_ptr<const DocumentoXml> documento, Trecho raiz = {});
    const DocumentoXml& Documento() const { return *documento_; }
    std::shared_ptr<const DocumentoXml> Compartilhado() const { return documento_; }
    /// Empties every level, as a new document does, so that a second reading sees nothing of the first.
    void Reiniciar();

    /// The text read, valid while the document lives.
    QByteArray Arquivo() const;
    Trecho Tudo() const { return raiz_ ? raiz_ : documento_->Tudo(); }

    /// Finds the `item`-th element in the group of level `nivel` - 1 (level 0 is the document) and makes it the
    /// current group and the group of `nivel`. When there is none, the current group is empty and the level keeps
    /// what it had. Asking for items 1, 2, 3... costs one pass in all.
    Trecho rExtrai(int nivel, std::string_view tagInicio, std::string_view tagFim = {}, int item = 1);

    Conteudo rCampo(std::string_view tag, std::string_view tagParada = {}) const { return Grupo.Campo(tag, tagParada); }
    QString rCampoCNPJCPF(std::string_view tagParada = {}) const { return Grupo.CampoCNPJCPF(tagParada); }
    QString rAtributo(std::string_view atributo, std::string_view tag = {}) const;

    /// Where fields are looked for.
    Trecho Grupo;
    /// The types of the family's layout, to which a description read whole holds each value; none where null.
    const TiposDoLeiaute* Tipos = nullptr;

private:
    struct Cursor {
        std::string tagFim;
        int item = 0; ///< The item at which `resto` starts; 0 when there is no cursor.
        Trecho resto;
    };

    struct Nivel {
        Trecho grupo;
        Cursor cursor; ///< The walk over this group's children.
    };

    static Trecho APartirDoItem(Nivel& pai, std::string_view tagFim, int item);

    static constexpr size_t kUltimoNivel = 10;

    std::shared_ptr<const DocumentoXml> documento_;
    Trecho raiz_;
    std::array<Nivel, kUltimoNivel + 1> niveis_;
};

} // namespace velvora::dfe
