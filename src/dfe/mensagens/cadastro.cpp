#include "dfe/mensagens/cadastro.h"

#include "base/texto.h"
#include "dfe/validadores.h"

namespace velvora::dfe {
namespace {

/// Some states drop a document's leading zeros.
QString Documento(const Conteudo& campo, int digitos)
{
    return campo.Vazio() ? QString() : ZerosEsquerda(campo.Texto(), digitos);
}

TInfCad LerContribuinte(const Trecho& grupo)
{
    return {.IE = grupo.Campo("IE").Texto(),
            .CNPJ = Documento(grupo.Campo("CNPJ"), kDigitosDoCnpj),
            .CPF = Documento(grupo.Campo("CPF"), kDigitosDoCpf),
            .UF = grupo.Campo("UF").Texto(),
            .cSit = grupo.Campo("cSit").Inteiro(),
            .indCredNFe = grupo.Campo("indCredNFe").Inteiro(),
            .indCredCTe = grupo.Campo("indCredCTe").Inteiro(),
            .xNome = grupo.Campo("xNome").Texto(),
            .xFant = grupo.Campo("xFant").Texto(),
            .xRegApur = grupo.Campo("xRegApur").Texto(),
            .CNAE = grupo.Campo("CNAE").Inteiro(),
            .dIniAtiv = grupo.Campo("dIniAtiv").Data(),
            .dUltSit = grupo.Campo("dUltSit").Data(),
            .dBaixa = grupo.Campo("dBaixa").Data(),
            .IEUnica = grupo.Campo("IEUnica").Texto(),
            .IEAtual = grupo.Campo("IEAtual").Texto(),
            .xLgr = grupo.Campo("xLgr").Texto(),
            .nro = grupo.Campo("nro").Texto(),
            .xCpl = grupo.Campo("xCpl").Texto(),
            .xBairro = grupo.Campo("xBairro").Texto(),
            .cMun = grupo.Campo("cMun").Inteiro(),
            .xMun = grupo.Campo("xMun").Texto(),
            .CEP = grupo.Campo("CEP").Inteiro()};
}

} // namespace

bool TConsCad::GerarXML()
{
    return Escrever("ConsCad", kFamiliaNFe, [&] {
        EscreverGrupo("infCons", [&] {
            EscreverServico("GP04", "CONS-CAD");
            Gerador.wCampo(tcStr, "GP05", "UF", 2, 2, Obrigatorio, UF, "Sigla da UF");
            if (!IE.isEmpty())
                Gerador.wCampo(tcStr, "GP06", "IE", 2, 14, Obrigatorio, IE, "Inscrição Estadual");
            else if (!CNPJ.isEmpty())
                Gerador.wCampoCNPJCPF("GP07", "CNPJ", CNPJ);
            else if (!CPF.isEmpty())
                Gerador.wCampoCNPJCPF("GP08", "CPF", CPF);
        });
    });
}

bool TRetConsCad::LerXML(const QByteArray& xml)
{
    return Tentar(xml, [&](const Trecho& documento) {
        const Trecho grupo = documento.Grupo("infCons");
        if (!grupo)
            return false;
        LerCabecalho(grupo);
        versao = documento.Atributo("versao").Texto();
        CNPJ = Documento(grupo.Campo("CNPJ"), kDigitosDoCnpj);
        CPF = Documento(grupo.Campo("CPF"), kDigitosDoCpf);
        UF = grupo.Campo("UF").Texto();
        IE = grupo.Campo("IE").Texto();
        dhCons = grupo.Campo("dhCons").DataHora();

        for (const Trecho& item : grupo.Grupos("infCad")) {
            InfCad.push_back(LerContribuinte(item));
            CNPJ = InfCad.back().CNPJ;
            CPF = InfCad.back().CPF;
        }
        if (InfCad.empty())
            InfCad.emplace_back();
        return true;
    });
}

} // namespace velvora::dfe
