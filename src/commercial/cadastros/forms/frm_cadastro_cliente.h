// Edits one contact: a customer, a supplier or both. It opens editing, and closes by confirming or cancelling.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class TDmViduDad;

/// The issuer of a supplier's note.
struct ContatoDaNota {
    QString xNOME;
    QString xENDERECO;
    QString xNUM_END;
    QString xCOMPLEMENTO;
    QString xBAIRRO_END;
    QString xCIDADE_END;
    QString xUF_END;
    QString xCEP_END;
    QString xCODCIDADE;
    QString xTELEFONE;
    QString xCNPJ_CPF;
    QString xINSC_RG;
};

class TFrmCadastroCliente : public ui::TFrmCadPadrao {
public:
    TFrmCadastroCliente(TDmViduDad& dados, report::Output& saida);

    /// The contact to open, 0 for a new one; after a save, the saved contact.
    int sIDCliente = 0;
    /// When given, the contact starts with these values.
    std::optional<ContatoDaNota> sCadNFe;
    /// The kind of a new contact (TipoContato), when the caller knows it.
    const char* sTipoDoNovo = nullptr;
    /// The contact's columns that they fill in its main address.
    static Params ColunasDaNota(const ContatoDaNota& nota);

private:
    struct ColunasDoEndereco;

    void DescreveDadosPessoais(ui::Painel& pagina);
    void DescreveEntrega(ui::Painel& pagina);
    void DescreveOutrosDados(ui::Painel& pagina);

    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;
    void ActCancelarExecute() override;

    void CopiaDaNota(const ContatoDaNota& nota);
    void ProcuraCep(const ColunasDoEndereco& endereco);
    void ConsultaCepNaInternet();
    void ConfereDocumento();
    void Exige(const QString& coluna, const QString& aviso);
    void PesquisaContato();
    void AbreContatosAdicionais();

    TDmViduDad& dados_;
    report::Output& saida_;
    ui::Acao& ActContatosADC;
    ui::Acao& ActConsultarCep;
};

} // namespace velvora
