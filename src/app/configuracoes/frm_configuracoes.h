// The company and configuration window. Its three rows are confirmed apart: the company by F4, the configuration
// and the technical data by the buttons of their own pages.
#pragma once

#include "app/configuracoes/pagina_geral.h"
#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmConfiguracoes : public ui::TFrmCadPadrao {
public:
    explicit TFrmConfiguracoes(TDmViduDad& dados, EscolhaDeCliente escolheCliente = {});

    /// Before the window is shown; the tabs come in the order of the calls.
    void Acrescenta(std::unique_ptr<PaginaDeConfiguracao> pagina);

private:
    // In pagina_da_empresa.cpp.
    void DescreveEmpresa(ui::Painel& pagina);
    void DescreveResponsavel(ui::Painel& pagina);
    void DefinePerfilPAF();
    void ConfereCidade();
    void ConfereDocumento();
    void BuscaAtividade();

    void DescreveConfiguracao();
    void ConfirmaConfiguracao();
    void DescreveDadosTecnicos();
    void ConfirmaDadosTecnicos();

    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;
    void ActCancelarExecute() override;

    TDmViduDad& dados_;
    ClientDataSet& config_;
    ClientDataSet& dadosTecnicos_;
    ui::Painel& abaDaEmpresa_;
    ui::Painel& abaDaConfiguracao_;
    ui::Painel& abaDosDadosTecnicos_;
    ui::Painel& topicos_;
    std::vector<std::unique_ptr<PaginaDeConfiguracao>> paginas_;
};

} // namespace velvora
