// The tab "SAT": the device, its network and the printing of its extract. The device's buttons act on the settings
// as the window shows them, whether or not they have been confirmed.
#pragma once

#include "app/configuracoes/pagina_de_configuracao.h"

namespace velvora::sat {
class TVEVaSAT;
}

namespace velvora {

struct Configuracao;
class TDmVeVa;
class TDmViduDad;

class PaginaSAT : public PaginaDeConfiguracao {
public:
    PaginaSAT(TDmViduDad& dados, TDmVeVa& veva);

    void Descreve(ui::Painel& paginas) override;
    void Carrega() override;

private:
    void DescreveDados(ui::Painel& pagina);
    void DescreveComandos(ui::Painel& grupo);
    void DescreveImpressao(ui::Painel& pagina);

    /// Sets the component, runs the command and shows the device's answer.
    void Comanda(const std::function<void(const Configuracao&)>& comando);
    void Inicializa();
    void LeXmlDaRede();
    void AbreLog();
    void DefineImpressora();

    TDmViduDad& dados_;
    TDmVeVa& veva_;
    sat::TVEVaSAT& sat_;
    ClientDataSet& config_;
    ui::Controle* resposta_ = nullptr;
    ui::Controle* portas_ = nullptr;
};

} // namespace velvora
