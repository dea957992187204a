// The chosen bank. Its layout's values and operations are reached through the arrow:
//     boleto.Banco->MontarCodigoBarras(titulo)
#pragma once

#include "boleto/banco_class.h"

#include <memory>

namespace velvora::boleto {

/// The kinds of collection by the names that the user knows, each at the place of its number: "Nenhum", then the
/// banks.
QStringList NomesDosTiposDeCobranca();

class TVEVaBanco {
public:
    explicit TVEVaBanco(const TVEVaBoleto& boleto);

    /// Replaces the layout, and with it whatever was set on it. A bank whose layout does not exist
    /// raises and changes nothing; a number that names no bank means none.
    void SetTipoCobranca(TVEVaTipoCobranca tipo);
    TVEVaTipoCobranca TipoCobranca() const { return tipo_; }
    /// A layout that the table of banks does not name, such as a bank being written and tested.
    /// TipoCobranca becomes cobNenhum, as for any bank outside the table.
    template <typename Classe>
    void SetClasse()
    {
        Trocar(std::make_unique<Classe>(boleto_), cobNenhum);
    }

    const TVEVaBancoClass* operator->() const { return classe_.get(); }

    /// The bank's own text, until another is set.
    QString LocalPagamento() const;
    void SetLocalPagamento(const QString& local);

    void SetTamanhoMaximoNossoNum(int tamanho) { classe_->TamanhoMaximoNossoNum = tamanho; }
    void SetOrientacoesBanco(const QStringList& linhas) { classe_->OrientacoesBanco = linhas; }

private:
    void Trocar(std::unique_ptr<TVEVaBancoClass> classe, TVEVaTipoCobranca tipo);

    const TVEVaBoleto& boleto_;
    TVEVaTipoCobranca tipo_ = cobNenhum;
    std::unique_ptr<TVEVaBancoClass> classe_;
    QString localPagamento_;
};

} // namespace velvora::boleto
