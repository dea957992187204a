// What the lists of products and of contacts share: a search by code or by description, and a row that is either
// handed to the caller or opened in its register.
#pragma once

#include "ui/frm_cons_padrao.h"

namespace velvora::report {
class Output;
} // namespace velvora::report

namespace velvora {

class TDmViduDad;

class TFrmConsCadastro : public ui::TFrmConsPadrao {
public:
    /// Choosing a row returns it to the caller instead of opening the register.
    bool sApenasConsulta = false;
    /// The description that is searched for on opening.
    QString textoInicial;

protected:
    /// `cadastro` is the register's window: whatever changes the register here is held to its permission, as the
    /// window is, also where the list only serves to choose a row.
    TFrmConsCadastro(TDmViduDad& dados, report::Output& saida, const QString& titulo, const std::type_info& cadastro);

    virtual Sql PorCodigo(int codigo) const = 0;
    virtual Sql PorDescricao(const QString& texto) const = 0;
    /// Fills the window's results.
    virtual void Devolve(const Row& escolhida) = 0;
    /// 0 for a new row.
    virtual void AbreCadastro(int codigo) = 0;

    void AjustaCaixaDePesquisa(int limite, bool maiusculas);
    /// Deletes the current row of `cadastro`, if the user agrees, and searches again.
    void ExcluiDe(ClientDataSet& cadastro, const QString& pergunta);
    /// Throws Abortado, the user told why, where the profile at work is denied the register.
    void ExigeOCadastro() const;
    /// 0 when nothing is listed.
    int CodigoAtual() const;

    void FormShow() override;

    TDmViduDad& dados_;
    report::Output& saida_;

private:
    void ActLocalizarExecute() override;
    void ActNovoExecute() override;
    void ActAlterarExecute() override;
    void Escolhe();

    const std::type_info& cadastro_;
    QString textoPesquisado_;
};

} // namespace velvora
