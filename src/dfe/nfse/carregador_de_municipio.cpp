// Reads Cidades.ini and the provider's settings file into TGeralConfNFSe. The provider's file is read whole into a
// new set of records, which replaces the old one only when every section has been read.
#include "dfe/nfse/configuracoes.h"

#include "base/arquivos.h"
#include "base/erro.h"

#include <QCoreApplication>

namespace velvora::nfse {
namespace {

constexpr auto kPorMunicipio = "*******"; // the value that sends a section to keys of each city

// An empty folder becomes "/", the root, so a path that may be empty has to be replaced first, as
// PastaDoProgramaOu does.
QString ComBarra(const QString& pasta)
{
    return pasta.endsWith('/') || pasta.endsWith('\\') ? pasta : pasta + '/';
}

QString ArquivoExistente(const QString& caminho)
{
    if (!QFile::exists(caminho))
        throw Erro("Arquivo de Parâmetro não encontrado: " + caminho);
    return caminho;
}

/// One section of the provider's file, with its keys in their plain form or, for a section that asks for it, in
/// the form of the city ("Recepcionar_3550308"), and the word of the environment put into the addresses.
class Secao {
public:
    Secao(const Ini& ini, QString nome) : ini_(ini), nome_(std::move(nome)) {}

    // The first key of a section tells whether each city has keys of its own. With "Recepcionar"
    // set to the asterisks and city 3550308, the suffix becomes "_3550308", and from then on Texto
    // reads ConsSit as "ConsSit_3550308". With any other value the suffix stays empty and the
    // plain keys are read.
    Secao& PorMunicipio(const QString& primeiraChave, int codigo)
    {
        if (Texto(primeiraChave) == kPorMunicipio)
            sufixo_ = '_' + QString::number(codigo);
        return *this;
    }
    // Returns the section itself so that calls can be chained. On a temporary the chain must end
    // in a read within the same statement, since the reference dies with it.
    Secao& Trocando(QString marcador, QString palavra)
    {
        marcador_ = std::move(marcador);
        palavra_ = std::move(palavra);
        return *this;
    }

    // Flags and templates are read through here too, so the suffix and the replacement hold for
    // them as well. The replacement also touches the default.
    QString Texto(const QString& chave, const QString& padrao = {}) const
    {
        QString valor = ini_.Ler(nome_, chave + sufixo_, padrao);
        // An empty marker must skip the replacement: QString::replace with an empty search text
        // would insert the word between all the characters.
        return marcador_.isEmpty() ? valor : valor.replace(marcador_, palavra_);
    }
    QString Aparado(const QString& chave) const { return Texto(chave).trimmed(); }

    /// A number, decimal or after "0x": 0 is false and any other true; any other text takes the default.
    bool Flag(const QString& chave, bool padrao = false) const
    {
        const QString valor = Texto(chave).trimmed();
        const bool hexadecimal = valor.startsWith("0x", Qt::CaseInsensitive);
        bool numero = false;
        // The prefix is cut off before the conversion: "0x1F" is read as "1F" in base 16, which is
        // 31 and so true. "Sim" or an empty text fails to convert and gives the default.
        const qint64 lido = (hexadecimal ? valor.mid(2) : valor).toLongLong(&numero, hexadecimal ? 16 : 10);
        return numero ? lido != 0 : padrao;
    }

    /// The lines Texto1, Texto2 and so on, joined, up to the first that is empty or "FIM".
    QString Modelo() const
    {
        QString modelo;
        for (int linha = 1;; ++linha) {
            // A missing key reads as "FIM", which ends the loop. With Texto1 and Texto3 but no
            // Texto2, only Texto1 is returned. No separator is put between the lines.
            const QString texto = Texto("Texto" + QString::number(linha), "FIM");
            if (texto.isEmpty() || texto == "FIM")
                return modelo;
            modelo += texto;
        }
    }

private:
    // Held by reference, so the Ini must outlive the section.
    const Ini& ini_;
    QString nome_;
    QString sufixo_;
    QString marcador_, palavra_;
};

void LerGeral(const Ini& ini, TConfigProvedor& conf)
{
    const Secao geral(ini, "Geral");
    TConfigGeral& g = conf.ConfigGeral;
    g.VersaoSoap = geral.Aparado("VersaoSoap");
    g.Prefixo2 = geral.Aparado("Prefixo2");
    g.Prefixo3 = geral.Aparado("Prefixo3");
    g.Prefixo4 = geral.Aparado("Prefixo4");
    g.Identificador = geral.Aparado("Identificador");
    g.QuebradeLinha = geral.Aparado("QuebradeLinha");
    g.UseCertificateHTTP = geral.Flag("UseCertificado");
}

void LerNameSpace(const Ini& ini, const TMunicipioNFSe& municipio, TConfigProvedor& conf)
{
    // Production and test have a marker and a word each, so each address gets a section object of
    // its own.
    conf.ConfigNameSpace.Producao =
        Secao(ini, "NameSpace").Trocando("%NomeURL_P%", municipio.xNomeURL_P).Texto("Producao");
    conf.ConfigNameSpace.Homologacao =
        Secao(ini, "NameSpace").Trocando("%NomeURL_H%", municipio.xNomeURL_H).Texto("Homologacao");
}

void LerAssinar(const Ini& ini, TConfigProvedor& conf)
{
    const Secao assinar(ini, "Assinar");
    TConfigAssinar& a = conf.ConfigAssinar;
    const std::pair<const char*, bool*> flags[] = {
        {"RPS", &a.RPS},
        {"Lote", &a.Lote},
        {"URI", &a.URI},
        {"Recepcionar", &a.Recepcionar},
        {"ConsSit", &a.ConsSit},
        {"ConsLote", &a.ConsLote},
        {"ConsNFSeRps", &a.ConsNFSeRps},
        {"ConsNFSe", &a.ConsNFSe},
        {"Cancelar", &a.Cancelar},
        {"RpsGerar", &a.RpsGerar},
        {"LoteGerar", &a.LoteGerar},
        {"RecSincrono", &a.RecSincrono},
        {"Substituir", &a.Substituir},
        {"AbrirSessao", &a.AbrirSessao},
        {"FecharSessao", &a.FecharSessao},
    };
    // A key that is absent or holds no number sets its flag to false, whatever the record held
    // before.
    for (const auto& [chave, flag] : flags)
        *flag = assinar.Flag(chave);
}

void LerXML(const Ini& ini, TConfigProvedor& conf)
{
    const Secao xml(ini, "XML");
    TConfigXML& x = conf.ConfigXML;
    x.Layout = xml.Texto("Layout", "ABRASF");
    x.VersaoDados = xml.Texto("VersaoDados");
    x.VersaoXML = xml.Texto("VersaoXML");
    x.NameSpace = xml.Aparado("NameSpace");
    x.CabecalhoStr = xml.Flag("Cabecalho");
    x.DadosStr = xml.Flag("Dados");
    // The plain name "ABRASF", which is also the default, is settled here by the XML version:
    // "1.00" gives ABRASFv1, and anything else, an empty version included, gives ABRASFv2. A
    // layout named otherwise in the file is kept.
    if (x.Layout == "ABRASF")
        x.Layout = x.VersaoXML == "1.00" ? "ABRASFv1" : "ABRASFv2";
}

void LerSchemas(const Ini& ini, TConfigProvedor& conf)
{
    const Secao schemas(ini, "Schemas");
    TConfigSchemas& s = conf.ConfigSchemas;
    // Validation stays on unless the file gives a zero; an absent or unreadable value does not
    // turn it off.
    s.Validar = schemas.Flag("Validar", true);
    const std::pair<const char*, QString*> arquivos[] = {
        {"DefTipos", &s.DefTipos},
        {"Cabecalho", &s.Cabecalho},
        {"ServicoEnviar", &s.ServicoEnviar},
        {"ServicoConSit", &s.ServicoConSit},
        {"ServicoConLot", &s.ServicoConLot},
        {"ServicoConRps", &s.ServicoConRps},
        {"ServicoConNfse", &s.ServicoConNfse},
        {"ServicoCancelar", &s.ServicoCancelar},
        {"ServicoGerar", &s.ServicoGerar},
        {"ServicoEnviarSincrono", &s.ServicoEnviarSincrono},
        {"ServicoSubstituir", &s.ServicoSubstituir},
        {"ServicoAbrirSessao", &s.ServicoAbrirSessao},
        {"ServicoFecharSessao", &s.ServicoFecharSessao},
    };
    for (const auto& [chave, arquivo] : arquivos)
        *arquivo = schemas.Texto(chave);
}

void LerSoapAction(const Ini& ini, int codigoMunicipio, TConfigProvedor& conf)
{
    Secao acoes(ini, "SoapAction");
    // Must come before the table is read, since the suffix changes the keys of all the actions,
    // the first included.
    acoes.PorMunicipio("Recepcionar", codigoMunicipio);
    TConfigSoapAction& s = conf.ConfigSoapAction;
    const std::pair<const char*, QString*> campos[] = {
        {"Recepcionar", &s.Recepcionar},
        {"ConsSit", &s.ConsSit},
        {"ConsLote", &s.ConsLote},
        {"ConsNFSeRps", &s.ConsNFSeRps},
        {"ConsNFSe", &s.ConsNFSe},
        {"Cancelar", &s.Cancelar},
        {"Gerar", &s.Gerar},
        {"RecSincrono", &s.RecSincrono},
        {"Substituir", &s.Substituir},
        {"AbrirSessao", &s.AbrirSessao},
        {"FecharSessao", &s.FecharSessao},
    };
    for (const auto& [chave, acao] : campos)
        *acao = acoes.Texto(chave, "*");
}

/// The first address serves every service that has none of its own.
void LerURLs(const Secao& secao, const std::pair<const char*, QString*> (&campos)[11])
{
    // The first field must be filled before the loop, as it is the default of the other ten. A
    // list longer than eleven pairs does not compile, but a shorter one does, and its last pairs
    // would hold null pointers.
    QString& primeira = *campos[0].second;
    primeira = secao.Texto(campos[0].first);
    for (const auto& [chave, endereco] : std::span(campos).subspan(1))
        *endereco = secao.Texto(chave, primeira);
}

void LerURL(const Ini& ini, int codigoMunicipio, const TMunicipioNFSe& municipio, TConfigProvedor& conf)
{
    TConfigURL& u = conf.ConfigURL;
    Secao teste(ini, "URL_H");
    // The first address is examined before the marker is set, and the word then goes into
    // whichever keys were chosen. If the section sends to the cities' keys and only
    // "RecepcaoLoteRPS_3550308" is there, that one address serves all eleven services.
    teste.PorMunicipio("RecepcaoLoteRPS", codigoMunicipio).Trocando("%NomeURL_H%", municipio.xNomeURL_H);
    LerURLs(teste, {{"RecepcaoLoteRPS", &u.HomRecepcaoLoteRPS},
                    {"ConsultaSitLoteRPS", &u.HomConsultaSitLoteRPS},
                    {"ConsultaLoteRPS", &u.HomConsultaLoteRPS},
                    {"ConsultaNFSeRPS", &u.HomConsultaNFSeRPS},
                    {"ConsultaNFSe", &u.HomConsultaNFSe},
                    {"CancelaNFSe", &u.HomCancelaNFSe},
                    {"GerarNFSe", &u.HomGerarNFSe},
                    {"RecepcaoSincrono", &u.HomRecepcaoSincrono},
                    {"SubstituiNFSe", &u.HomSubstituiNFSe},
                    {"AbrirSessao", &u.HomAbrirSessao},
                    {"FecharSessao", &u.HomFecharSessao}});

    Secao producao(ini, "URL_P");
    producao.PorMunicipio("RecepcaoLoteRPS", codigoMunicipio).Trocando("%NomeURL_P%", municipio.xNomeURL_P);
    LerURLs(producao, {{"RecepcaoLoteRPS", &u.ProRecepcaoLoteRPS},
                       {"ConsultaSitLoteRPS", &u.ProConsultaSitLoteRPS},
                       {"ConsultaLoteRPS", &u.ProConsultaLoteRPS},
                       {"ConsultaNFSeRPS", &u.ProConsultaNFSeRPS},
                       {"ConsultaNFSe", &u.ProConsultaNFSe},
                       {"CancelaNFSe", &u.ProCancelaNFSe},
                       {"GerarNFSe", &u.ProGerarNFSe},
                       {"RecepcaoSincrono", &u.ProRecepcaoSincrono},
                       {"SubstituiNFSe", &u.ProSubstituiNFSe},
                       {"AbrirSessao", &u.ProAbrirSessao},
                       {"FecharSessao", &u.ProFecharSessao}});
}

void LerEnvelopes(const Ini& ini, TConfigProvedor& conf)
{
    TConfigEnvelope& e = conf.ConfigEnvelope;
    e.CabecalhoMsg = Secao(ini, "CabecalhoMsg").Modelo();
    const std::pair<const char*, TEnvelopeDoServico*> servicos[] = {
        {"Recepcionar", &e.Recepcionar},
        {"ConsSit", &e.ConsSit},
        {"ConsLote", &e.ConsLote},
        {"ConsNFSeRps", &e.ConsNFSeRps},
        {"ConsNFSe", &e.ConsNFSe},
        {"Cancelar", &e.Cancelar},
        {"Gerar", &e.Gerar},
        {"RecSincrono", &e.RecSincrono},
        {"Substituir", &e.Substituir},
        {"AbrirSessao", &e.AbrirSessao},
        {"FecharSessao", &e.FecharSessao},
    };
    for (const auto& [nome, servico] : servicos) {
        const Secao secao(ini, nome);
        servico->Envelope = secao.Modelo();
        servico->IncluiEncodingCab = secao.Flag("IncluiEncodingCab");
        servico->IncluiEncodingDados = secao.Flag("IncluiEncodingDados");
        // These two flags fall back to those of the "XML" section, so LerXML must have filled conf
        // before this runs. A number in the service's own section wins.
        servico->CabecalhoStr = secao.Flag("CabecalhoStr", conf.ConfigXML.CabecalhoStr);
        servico->DadosStr = secao.Flag("DadosStr", conf.ConfigXML.DadosStr);
    }
}

void LerRetorno(const Ini& ini, const TMunicipioNFSe& municipio, TConfigProvedor& conf)
{
    TConfigGeral& g = conf.ConfigGeral;
    g.RetornoNFSe = Secao(ini, "RetornoNFSe").Modelo();
    g.ProLinkNFSe = Secao(ini, "LinkNFSe").Trocando("%NomeURL_P%", municipio.xNomeURL_P).Texto("Producao");
    g.HomLinkNFSe = Secao(ini, "LinkNFSe").Trocando("%NomeURL_H%", municipio.xNomeURL_H).Texto("Homologacao");
    g.DadosSenha = Secao(ini, "DadosSenha").Modelo();

    const Secao grupos(ini, "GrupoMsgRet");
    TConfigGrupoMsgRet& r = conf.ConfigGrupoMsgRet;
    const std::pair<const char*, QString*> campos[] = {
        {"GrupoMsg", &r.GrupoMsg},       {"Recepcionar", &r.Recepcionar},
        {"ConsSit", &r.ConsSit},         {"ConsLote", &r.ConsLote},
        {"ConsNFSeRPS", &r.ConsNFSeRps}, {"ConsNFSe", &r.ConsNFSe},
        {"Cancelar", &r.Cancelar},       {"Gerar", &r.Gerar},
        {"RecSincrono", &r.RecSincrono}, {"Substituir", &r.Substituir},
        {"AbrirSessao", &r.AbrirSessao}, {"FecharSessao", &r.FecharSessao},
    };
    // An absent key leaves an empty name, replacing what the copied record held.
    for (const auto& [chave, grupo] : campos)
        *grupo = grupos.Texto(chave);
}

QString PastaDoProgramaOu(const QString& pasta)
{
    // Without an application object, applicationDirPath gives an empty text, and the current
    // folder then takes its place.
    const QString escolhida = pasta.isEmpty() ? QCoreApplication::applicationDirPath() : pasta;
    return ComBarra(escolhida.isEmpty() ? "."
                                        : escolhida); // never the root, where a program without a folder would look
}

// The file is checked before it is loaded, so a wrong folder ends in an error that names the path.
Ini LerCidades(const QString& pasta)
{
    return Ini::Carregar(ArquivoExistente(ComBarra(pasta) + "Cidades.ini"));
}

TMunicipioNFSe LerMunicipio(const Ini& cidades, const QString& secao)
{
    TMunicipioNFSe municipio;
    // The name is kept as the file gives it, since it also names the provider's settings file: for
    // "ISSFortaleza" the provider is Ginfes, but the file is ISSFortaleza.ini.
    municipio.xProvedor = cidades.Ler(secao, "Provedor");
    // Fortaleza's provider speaks Ginfes's layout, with a settings file of its own.
    municipio.Provedor = StrToProvedor(municipio.xProvedor == "ISSFortaleza" ? "Ginfes" : municipio.xProvedor);
    municipio.xMunicipio = cidades.Ler(secao, "Nome");
    municipio.xUF = cidades.Ler(secao, "UF");
    municipio.xNomeURL_H = cidades.Ler(secao, "NomeURL_H");
    municipio.xNomeURL_P = cidades.Ler(secao, "NomeURL_P");
    return municipio;
}

} // namespace

// A code other than zero loads the city's settings at once, so the call can throw. Zero is only
// stored, and the records already loaded stay.
void TGeralConfNFSe::SetCodigoMunicipio(int codigo)
{
    codigoMunicipio_ = codigo;
    if (codigo != 0)
        SetConfigMunicipio();
}

QString TGeralConfNFSe::PastaPadrao() const
{
    return PastaDoProgramaOu(PastaDoPrograma);
}

// Answers for one city without touching a configuration. The city is given as its section's name
// in Cidades.ini, which for SetConfigMunicipio is the code in digits.
TnfseProvedor ProvedorDaCidade(const QString& pastaIniCidades, const QString& cidade)
{
    return LerMunicipio(LerCidades(pastaIniCidades.isEmpty() ? PastaDoProgramaOu({}) : pastaIniCidades), cidade)
        .Provedor;
}

void TGeralConfNFSe::SetConfigMunicipio()
{
    // The folder chosen here is kept in the setting, so a later change of PastaDoPrograma no
    // longer moves it.
    if (PathIniCidades.isEmpty())
        PathIniCidades = PastaPadrao();
    const TMunicipioNFSe municipio = LerMunicipio(LerCidades(PathIniCidades), QString::number(codigoMunicipio_));

    // From here on the city is the new one: a failure must not leave the previous provider's addresses to it.
    const auto semProvedor = [&](const QString& mensagem) {
        // Takes the new city and empties the provider's records, then hands the error back for the
        // caller to throw.
        municipio_ = municipio;
        static_cast<TConfigProvedor&>(*this) = TConfigProvedor();
        return Erro(mensagem);
    };
    if (municipio.Provedor == proNenhum)
        throw semProvedor("Código do Municipio [" + QString::number(codigoMunicipio_) + "] não Encontrado.");
    // An empty PathIniProvedor means the program's folder, not PathIniCidades, so the two files
    // may lie apart.
    const QString arquivo =
        (PathIniProvedor.isEmpty() ? PastaPadrao() : ComBarra(PathIniProvedor)) + municipio.xProvedor + ".ini";
    // ArquivoExistente would throw the same message, but without emptying the old records first.
    if (!QFile::exists(arquivo))
        throw semProvedor("Arquivo de Parâmetro não encontrado: " + arquivo);

    const Ini ini = Ini::Carregar(arquivo);
    TConfigProvedor lido = *this; // what the file does not give keeps its value
    // LerXML must stay ahead of LerEnvelopes, which takes defaults from what it read; the other
    // readers do not use each other's results.
    LerGeral(ini, lido);
    LerNameSpace(ini, municipio, lido);
    LerAssinar(ini, lido);
    LerXML(ini, lido);
    LerSchemas(ini, lido);
    LerSoapAction(ini, codigoMunicipio_, lido);
    LerURL(ini, codigoMunicipio_, municipio, lido);
    LerEnvelopes(ini, lido);
    LerRetorno(ini, municipio, lido);

    // The city is stored only now, together with the records that belong to it.
    municipio_ = municipio;
    static_cast<TConfigProvedor&>(*this) = std::move(lido);
}

} // namespace velvora::nfse
