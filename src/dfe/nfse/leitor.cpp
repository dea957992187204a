#include "dfe/nfse/leitor.h"

#include "base/erro.h"
#include "base/texto.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfse/configuracoes.h"
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/nfse/lista_de_servicos.h"
#include "dfe/nfse/respostas.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <QCoreApplication>

namespace velvora::nfse {

using namespace leitura;

namespace {

enum class Tipo { Nenhum, Rps, Nfse };

/// An NFS-e by the name of any of its elements, tried before an RPS's; a name as written, so that an RPS naming the
/// note it replaces (`NfseSubstituida`) stays an RPS. Only the document's elements count.
Tipo TipoDoDocumento(const Trecho& documento)
{
    const auto nfse = [](std::string_view nome) {
        for (const std::string_view inteiro : {"Nfse", "Notas", "Nota", "NFS-e", "ConsultaNFSe", "Reg20Item"})
            if (nome == inteiro)
                return true;
        return nome.starts_with("nfse") || nome.starts_with("CompNfse") || nome.starts_with("NFe") ||
               nome.find("NumNot") != std::string_view::npos;
    };
    if (TemElemento(documento, nfse))
        return Tipo::Nfse;
    const auto rps = [](std::string_view nome) {
        return nome.starts_with("Rps") || nome.starts_with("rps") || nome.starts_with("RPS");
    };
    return TemElemento(documento, rps) ? Tipo::Rps : Tipo::Nenhum;
}

} // namespace

bool TNFSeR::LerXml()
{
    // Each reading starts from the whole document, whatever an earlier one left in the levels. A text that did not
    // come through the gate goes through it now, so that tags are read by their local names, whatever prefix the
    // provider's settings gave the writer, and by their structure.
    if (!Leitor.Documento().Estruturado() && !Leitor.Arquivo().trimmed().isEmpty())
        Leitor.DefinirDocumento(
            DocumentoNFSe(Leitor.Arquivo(), Provedor != proNenhum ? Provedor : ProvedorConf, NameSpace));
    else
        Leitor.Reiniciar();
    bool lido = false;
    switch (TipoDoDocumento(Leitor.Tudo())) {
    case Tipo::Nfse: lido = LerNFSe(); break;
    case Tipo::Rps: lido = LerRPS(); break;
    case Tipo::Nenhum: break;
    }
    LerAssinatura();
    return lido;
}

void TNFSeR::LerAssinatura()
{
    Leitor.Grupo = Leitor.Tudo();
    TSignature& assinatura = Nota().signature;
    assinatura.URI = Leitor.rAtributo("URI=", "Reference");
    assinatura.DigestValue = Texto(Leitor.Grupo, "DigestValue");
    assinatura.SignatureValue = Texto(Leitor.Grupo, "SignatureValue");
    assinatura.X509Certificate = Texto(Leitor.Grupo, "X509Certificate");
}

TnfseProvedor TNFSeR::LerProvedorCidade(const QString& codigo) const
{
    return ProvedorDaCidade(PathIniCidades, codigo);
}

void TNFSeR::DetectarProvedor(std::initializer_list<std::string_view> grupos)
{
    for (const std::string_view grupo : grupos) {
        if (Provedor != proNenhum)
            break;
        if (!Leitor.rExtrai(1, grupo))
            continue;
        QString cidade;
        if (grupo == "PrestadorServico") {
            cidade = SomenteNumeros(Texto(Leitor.Grupo, "CodigoMunicipio"));
            if (cidade.isEmpty())
                cidade = Texto(Leitor.Grupo, "Cidade");
        } else if (grupo == "Cabecalho") {
            cidade = municipios::CodSiafiToCodIBGE(Texto(Leitor.Grupo, "CodCidade"));
        } else {
            cidade = Texto(Leitor.Grupo, "CodigoMunicipio");
        }
        Provedor = LerProvedorCidade(cidade);
    }
    if (Provedor == proNenhum)
        Provedor = ProvedorConf;
}

bool TNFSeR::LerRPS()
{
    if (Provedor == proNenhum)
        DetectarProvedor({"OrgaoGerador", "Servico", "PrestadorServico", "Cabecalho"});
    VersaoNFSe = ProvedorToVersaoNFSe(Provedor);
    LayoutXML = ProvedorToLayoutXML(Provedor);
    const dfe::DecimaisDoXml decimais(ConferirTipos(Leitor.Tudo(), Provedor));

    // The Equiplano writer's root is in lower case.
    bool achado = false;
    for (const std::string_view raiz : {"Rps", "RPS", "LoteRps", "rps"})
        if ((achado = bool(Leitor.rExtrai(1, raiz))))
            break;
    if (!achado)
        return false;

    switch (LayoutXML) {
    case loABRASFv1: return LerRPS_ABRASFv1();
    case loABRASFv2: return LerRPS_ABRASFv2();
    case loEL: return LerRPS_EL();
    case loEquiplano: return LerRPS_Equiplano();
    case loISSDSF: return LerRPS_ISSDSF();
    case loGoverna: return LerRPS_Governa();
    case loSP: return LerRPS_SP();
    case loAgili: return LerRPS_Agili();
    case loNone:
    case loEGoverneISS:
    case loInfisc:
    case loCONAM: break;
    }
    return false;
}

void TNFSeR::LerItemListaServico()
{
    const QString item =
        ItemDaLista(Texto(Leitor.Grupo, "ItemListaServico"), !Perfil(Provedor).Transacoes.ItemSemPonto);
    Nota().Servico.ItemListaServico = item;
    Nota().Servico.xItemListaServico = DescricaoDoServico(SomenteNumeros(item));
}

QString TNFSeR::DescricaoDoServico(const QString& codigo) const
{
    if (!TabServicosExt)
        return CodServicoToDescricao(codigo);
    return ObterDescricaoServicoArquivo(
        PastaDoPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : PastaDoPrograma, codigo);
}

} // namespace velvora::nfse
