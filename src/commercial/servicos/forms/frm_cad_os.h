// Where a service order is entered and followed, closed into accounts receivable, released again, and issued as
// an NFS-e, whose identification the order keeps.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora::nfse {
class TVEVaNFSe;
struct TNFSe;
} // namespace velvora::nfse

namespace velvora {

struct DonoDaNota;
struct NFSeDaOrdem;
class OrdensDeServico;
class Row;
struct RpsEnviado;
class TDmViduDad;

/// What the window issues an order's NFS-e with: the component, and what sets it for the current company from the
/// NFS-e settings, which runs before each issue. app/ supplies both.
struct EmissorDeNFSe {
    nfse::TVEVaNFSe& componente;
    std::function<void()> configura;
};

class TFrmCadOS : public ui::TFrmCadPadrao {
public:
    TFrmCadOS(TDmViduDad& dados, report::Output& saida, EmissorDeNFSe nfse);

private:
    void DescreveDadosPrincipais(ui::Painel& grupo);
    void DescreveEndereco(ui::Painel& pagina);
    void DescreveServico(ui::Painel& pagina);
    void DescreveNFSe();

    void FormShow() override;
    void FormClose() override;
    void ActExcluirExecute() override;
    void SaiDoCliente();
    bool ConsultaCliente();
    void LancaHoras();
    void FechaOS();
    void LiberaOS();
    /// What became of an RPS out: the issue ends (its note was kept, or was cancelled and no other is wanted), the
    /// RPS goes out again, or the order let go of it and issues anew.
    enum class DesfechoDoRps { Encerrado, Reenvia, Liberado };

    void EmiteNFSe();
    DesfechoDoRps ConcluiRpsEnviado(const RpsEnviado& enviado);
    DesfechoDoRps SegueSemORps(const QString& numero, const QString& motivo);
    bool ConfereNotaGuardada(const NFSeDaOrdem& nfse);
    bool PerguntaOutraNota(const QString& rps, const QString& numeroDaNota);
    std::optional<int> PedeNumeroDoRps();
    /// The order's RPS `numero`, as the issuer of the NFS-e settings.
    nfse::TNFSe Rps(const QString& numero) const;
    Row Cliente();
    DonoDaNota Dono();
    void AcrescentaNota();
    void GuardaNota(const QString& arquivo);
    void MostraNota(const QString& arquivo);

    TDmViduDad& dados_;
    report::Output& saida_;
    OrdensDeServico& ordens_;
    EmissorDeNFSe nfse_;
    ui::Controle* tempoGasto_ = nullptr;
    ui::Controle* dadosDaNFSe_ = nullptr;
    ui::Controle* respostaDaNFSe_ = nullptr;
    ui::Controle* xmlDaNFSe_ = nullptr;
};

} // namespace velvora
