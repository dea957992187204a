#include "dfe/nfse/leitor.h"

#include "base/erro.h"
#include "base/texto.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfse/configuracoes.h"
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/nfse/lista_de_servicos.h"
#include "dfe/nfse/respostas.h"

#include <QCoreApplication>

namespace velvora::nfse {

using namespace leitura;

namespace {

enum class Tipo { Nenhum, Rps, Nfse };

bool CaractereDeNome(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':';
}

/// Whether `marca` ("<Nota>", "<Nfse") starts a tag; with `nomeInteiro`, a tag of that very name.
bool TemMarca(std::string_view texto, std::string_view marca, bool nomeInteiro = false)
{
    for (size_t lugar = texto.find(marca); lugar != std::string_view::npos; lugar = texto.find(marca, lugar + 1)) {
        const size_t depois = lugar + marca.size();
        if (!nomeInteiro || depois == texto.size() || !CaractereDeNome(texto[depois]))
            return true;
    }
    return false;
}

/// Whether `parte` lies in the name of a start or closing tag, not in a value or an attribute.
bool NoNomeDeUmaTag(std::string_view texto, std::string_view parte)
{
    for (size_t lugar = texto.find(parte); lugar != std::string_view::npos; lugar = texto.find(parte, lugar + 1)) {
        size_t inicio = lugar;
        while (inicio > 0 && CaractereDeNome(texto[inicio - 1]))
            --inicio;
        if (inicio > 0 && texto[inicio - 1] == '/')
            --inicio;
        if (inicio > 0 && texto[inicio - 1] == '<')
            return true;
    }
    return false;
}

/// An NFS-e by any of its markers, tried before those of an RPS. "NumNot" counts only as (part of) a tag's name,
/// and "<Nfse" only as a whole name, so that an RPS naming the note it replaces (`NfseSubstituida`) stays an RPS.
Tipo TipoDoDocumento(const QByteArray& arquivo)
{
    const std::string_view texto(arquivo.constData(), size_t(arquivo.size()));
    const bool nfse = TemMarca(texto, "<Nfse", true) || TemMarca(texto, "<Notas>") || TemMarca(texto, "<Nota>") ||
                      TemMarca(texto, "<NFS-e>") || TemMarca(texto, "<nfse") || NoNomeDeUmaTag(texto, "NumNot") ||
                      TemMarca(texto, "<ConsultaNFSe>") || TemMarca(texto, "<Reg20Item>") ||
                      TemMarca(texto, "<CompNfse") || TemMarca(texto, "<NFe");
    if (nfse)
        return Tipo::Nfse;
    if (TemMarca(texto, "<Rps") || TemMarca(texto, "<rps") || TemMarca(texto, "<RPS"))
        return Tipo::Rps;
    return Tipo::Nenhum;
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
    switch (TipoDoDocumento(Leitor.Arquivo())) {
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
