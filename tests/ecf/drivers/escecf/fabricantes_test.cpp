// The memory files of a Daruma printer that speaks ESC/ECF, made by the Daruma driver through its library.
#include "base/arquivos.h"
#include "base/biblioteca.h"
#include "support/daruma/biblioteca/registro.h"
#include "support/escecf/bancada_escecf.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST_F(BancadaEscECF, ADarumaPrinterLendsItsPortToTheDarumaLibrary)
{
    Biblioteca biblioteca{PASTA_DARUMA "/DarumaFrameWork.so"};
    RegistroDaBibliotecaDaruma& registro = *biblioteca.Funcao<RegistroDaBibliotecaDaruma*()>("Registro")();
    // The registry lives in the loaded library and not in the test, so calls recorded earlier are
    // cleared first.
    registro = {};
    PastaTemporaria pasta;
    ecf.Ajustes().PathDLL = PASTA_DARUMA;
    impressora.tabela["26|15|0"].campos.replace("EPSON", "DARUMA");
    ecf.Device().SetBaud(9600);
    Ativar();

    int velocidadeDuranteOUso = 0;
    // The higher speed lasts just for the library's use of the port, so it is caught from inside a
    // call. Starting at 9600 lets the later check tell a restored speed from one left at 115200.
    registro.aoChamar = [&] { velocidadeDuranteOUso = ecf.Device().Parametros().Baud; };
    Driver().ArquivoMF_Binario_DLL(pasta.Caminho("mf.bin"));
    EXPECT_EQ(velocidadeDuranteOUso, 115200);
    EXPECT_TRUE(std::ranges::any_of(registro.chamadas, [](const std::string& chamada) {
        return chamada.starts_with("rEfetuarDownloadMF_ECF_Daruma");
    }));
    // The port's name, its speed and the activation must all outlast the library's turn.
    EXPECT_EQ(ecf.Device().Porta(), "COM1");
    EXPECT_EQ(ecf.Device().Parametros().Baud, 9600);
    EXPECT_TRUE(Driver().Ativo());
}

} // namespace
} // namespace velvora::test
