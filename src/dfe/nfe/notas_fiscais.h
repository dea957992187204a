// The notes that a component is working on. The operations run over every note in order.
#pragma once

#include "dfe/nfe/nota_fiscal.h"

#include <deque>

namespace velvora::nfe {

/// Whether a note that is loaded has its XML written anew from the model or keeps the text as received.
enum class Regerar { Nao, Sim };

class TNotasFiscais {
public:
    explicit TNotasFiscais(TVEVaNFe& componente) : componente_(componente) {}

    /// References to the other entries stay good.
    NotaFiscal& Add();
    /// References to the other entries do not.
    NotaFiscal& Insert(size_t posicao);
    void Clear() { notas_.clear(); }

    size_t size() const { return notas_.size(); }
    bool empty() const { return notas_.empty(); }
    NotaFiscal& operator[](size_t posicao) { return notas_.at(posicao); }
    const NotaFiscal& operator[](size_t posicao) const { return notas_.at(posicao); }
    auto begin() { return notas_.begin(); }
    auto end() { return notas_.end(); }
    auto begin() const { return notas_.begin(); }
    auto end() const { return notas_.end(); }

    /// The first note with these digits as its key, or null.
    NotaFiscal* Procurar(const QString& chave);

    /// Each adds one entry for every note in the text, and is true when it added any. A note that cannot be read
    /// throws, and those before it stay.
    bool LoadFromString(const QByteArray& xml, Regerar regerar = Regerar::Nao);
    bool LoadFromStream(QIODevice& origem, Regerar regerar = Regerar::Nao);
    bool LoadFromFile(const QString& caminho, Regerar regerar = Regerar::Nao);

    void GerarNFe();
    void Assinar();
    void Validar();
    bool VerificarAssinatura(QString& Erros);
    bool ValidarRegrasdeNegocios(QString& Erros);

    /// A file name counts only for a single note: several go into its folder under their own names.
    bool GravarXML(const QString& PathNomeArquivo = {});
    /// All the notes in one file, by default "NFe.TXT".
    bool GravarTXT(const QString& PathNomeArquivo = {});

    void Imprimir() const;
    void ImprimirCancelado() const;
    void ImprimirResumido() const;
    void ImprimirPDF() const;
    void ImprimirResumidoPDF() const;

private:
    bool Carregar(const QByteArray& xml, Regerar regerar, const QString& arquivo);

    TVEVaNFe& componente_;
    std::deque<NotaFiscal> notas_;
};

} // namespace velvora::nfe
