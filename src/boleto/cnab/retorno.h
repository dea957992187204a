// A return file being read: the checks that every bank makes of its header, and the walk over its
// details that turns them into the component's titles. A bank's reader only names the positions.
#pragma once

#include "boleto/cnab/linha_de_retorno.h"

#include <functional>
#include <vector>

namespace velvora::boleto {

class TVEVaCedente;

class Retorno {
public:
    using Leitor = std::function<void(const LinhaDeRetorno&, TVEVaTitulo&)>;

    /// Raises unless the content is a whole CNAB 240 or CNAB 400 return. The path is for messages.
    Retorno(TVEVaBoleto& boleto, QByteArrayView conteudo, const QString& caminho);

    /// The reader fills these; the component takes them once all was read.
    int NumeroArquivo = 0;
    QDate DataArquivo, DataCreditoLanc;

    TVEVaLayoutRemessa Layout() const { return layout_; }
    const std::vector<LinhaDeRetorno>& Linhas() const { return linhas_; }
    const LinhaDeRetorno& Cabecalho() const { return linhas_.front(); }

    /// Each raises when the file belongs to another bank or issuer.
    void ExigirBanco() const;
    void ExigirInscricao(const QString& numero) const;
    void ExigirConta(const QString& agencia, const QString& conta) const;
    /// For a bank whose account in the file is another of the issuer's numbers, such as its code.
    void ExigirConta(const QString& agencia, const QString& conta, const QString& doCedente) const;

    /// Whether the issuer is to be copied from the file rather than checked against it.
    bool CopiaCedente() const;
    TVEVaCedente& Cedente();
    /// From a zero-filled field of any width.
    void CopiarInscricao(TVEVaPessoa tipo, const QString& numero);

    /// How a CNAB 240 return marks its detail segments: by the record type "3" at 8 and the segment's letter at
    /// 14, or, in some banks' manuals, by the letter at 14 alone.
    enum class Segmento { TipoELetra, SoLetra };

    /// The walkers below raise when the file has detail records and none of them is one that they read: a file of
    /// another layout must not pass for a day with no movement.
    ///
    /// CNAB 400: one title for each record whose type is one of the characters of `tipos`.
    void LerDetalhes(const QString& tipos, const Leitor& leitor);
    /// CNAB 240: one title for each segment T, completed by the segment U after it and, where the bank sends
    /// them, by its segments W. A segment T that `ehTitulo` refuses is passed over with the segments after it.
    void LerSegmentos(Segmento marca, const Leitor& segmentoT, const Leitor& segmentoU, const Leitor& segmentoW = {},
                      const std::function<bool(const LinhaDeRetorno&)>& ehTitulo = {});
    void LerSegmentos(const Leitor& segmentoT, const Leitor& segmentoU, const Leitor& segmentoW = {},
                      const std::function<bool(const LinhaDeRetorno&)>& ehTitulo = {})
    {
        LerSegmentos(Segmento::TipoELetra, segmentoT, segmentoU, segmentoW, ehTitulo);
    }

    /// Adds a reason and the bank's text for it, which depends on the title's occurrence.
    void AnotarMotivo(TVEVaTitulo& titulo, const QString& codigo) const;

private:
    std::span<const LinhaDeRetorno> Corpo() const;
    void ExigirAlgumLido(qsizetype detalhes, qsizetype lidos) const;

    TVEVaBoleto& boleto_;
    QString caminho_;
    TVEVaLayoutRemessa layout_;
    std::vector<LinhaDeRetorno> linhas_;
};

/// The amounts and dates of segment U, which the banks' association lays out for all.
void LerSegmentoUPadrao(const LinhaDeRetorno& linha, TVEVaTitulo& titulo);

} // namespace velvora::boleto
